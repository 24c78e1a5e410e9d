/*
 * Creates the fields of the two save records, each under the name it has in the save layout.
 * Changing one of these strings changes which saved value the field stands for.
 */
#include "Features/Companions/CompanionDataModel.h"

namespace Orvane::Features::Companions {

CompanionDataModel::CompanionDataModel() {
    Create(key, "key");
    Create(level, "level");
    Create(evolution, "evolution");
    Create(copies, "copies");
    Create(health, "health");
    Create(equipped, "equipped");
    Create(usedAsManager, "usedAsManager");
    Create(businessKey, "businessKey");
    Create(isUnlocked, "isUnlocked");
    Create(inited, "inited");
}

CompanionSlotDataModel::CompanionSlotDataModel() {
    Create(companionKey, "companionKey");
    Create(equipped, "equipped");
    Create(isUnlocked, "isUnlocked");
}

}  // namespace Orvane::Features::Companions
