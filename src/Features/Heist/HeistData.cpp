/*
 * Ties the fields of the heist records to their names in the save; a renamed key would miss values
 * already saved.
 */
#include "Features/Heist/HeistData.h"

namespace Orvane::Features::Heist {

HeistStageData::HeistStageData() {
    Create(completed, "completed");
}

HeistData::HeistData() {
    Create(stagesData, "stages_data");
    Create(unlocked, "unlocked");
    Create(lastRefresh, "last_refresh");
    Create(state, "state");
    Create(progress, "progress");
    Create(level, "level");
}

}  // namespace Orvane::Features::Heist
