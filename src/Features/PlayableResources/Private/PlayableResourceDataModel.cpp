/*
 * Creates the saved health and break time, each under its own field name.
 */
#include "Features/PlayableResources/Private/PlayableResourceDataModel.h"

namespace Orvane::Features::PlayableResources {

PlayableResourceDataModel::PlayableResourceDataModel() {
    Create(health, "health");
    Create(destroyedTime, "destroyedTime");
}

}  // namespace Orvane::Features::PlayableResources
