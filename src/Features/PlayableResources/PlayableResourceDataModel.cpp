/*
 * Creates the two saved fields; the strings are their names in the save tree.
 */
#include "Features/PlayableResources/PlayableResourceDataModel.h"

namespace Orvane::Features::PlayableResources {

PlayableResourceDataModel::PlayableResourceDataModel() {
    Create(health, "health");
    Create(destroyedTime, "destroyedTime");
}

}  // namespace Orvane::Features::PlayableResources
