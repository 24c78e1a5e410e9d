/*
 * Creates the gate's saved flag, stored under the key "opened".
 */
#include "Features/Gates/Private/GatesDataModel.h"

namespace Orvane::Features::Gates {

GatesDataModel::GatesDataModel() {
    Create(opened, "opened");
}

}  // namespace Orvane::Features::Gates
