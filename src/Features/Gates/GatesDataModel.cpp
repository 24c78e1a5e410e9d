/*
 * Creates the saved opened flag as a gate's record is constructed.
 */
#include "Features/Gates/GatesDataModel.h"

namespace Orvane::Features::Gates {

GatesDataModel::GatesDataModel() {
    Create(opened, "opened");
}

}  // namespace Orvane::Features::Gates
