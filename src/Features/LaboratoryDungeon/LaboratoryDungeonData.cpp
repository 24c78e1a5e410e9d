/*
 * Connects the run's saved fields to their save-tree keys; each constructor fills the pointers its
 * class starts as null.
 */
#include "Features/LaboratoryDungeon/LaboratoryDungeonData.h"

namespace Orvane::Features::LaboratoryDungeon {

LaboratoryDungeonStageData::LaboratoryDungeonStageData() {
    Create(completed, "completed");
}

LaboratoryDungeonData::LaboratoryDungeonData() {
    Create(isUnlocked, "is_unlocked");
    Create(stagesData, "stages_data");
    Create(lastRefresh, "last_refresh");
}

}  // namespace Orvane::Features::LaboratoryDungeon
