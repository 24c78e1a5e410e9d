/*
 * Ties the laboratory's fields to their keys in the save tree; the constructors fill the pointers
 * the header starts as null.
 */
#include "Features/Laboratory/LaboratoryData.h"

namespace Orvane::Features::Laboratory {

LaboratoryUpgradeData::LaboratoryUpgradeData() {
    Create(level, "level");
    Create(lastRefresh, "last_refresh");
    // Saved under a different name from the field's; changing the string would lose touch with
    // existing saves.
    Create(elapsedPath, "invested_time");
    Create(researching, "researching");
    Create(ready, "ready");
}

LaboratoryData::LaboratoryData() {
    Create(isUnlocked, "is_unlocked");
    Create(laboratoryUpgradesData, "upgrade_data");
    Create(scientists, "scientists");
    Create(state, "state");
    Create(progress, "progress");
    Create(research, "research");
    Create(level, "level");
}

}  // namespace Orvane::Features::Laboratory
