/*
 * Binds each member of the two business records to the name its value is saved under.
 */
#include "Core/GameData/BusinessDataModel.h"

namespace Orvane::Core {

BusinessDataModel::BusinessDataModel() {
    Create(key, "key");
    Create(automated, "automated");
    Create(equipped, "equipped");
    Create(companionId, "companion");
    // Save name and member name differ here; changing the string would cut off values already
    // saved.
    Create(isUnlocked, "opened");
    Create(level, "level");
    Create(startProduction, "lastProduction");
    Create(canCollect, "canCollect");
    Create(inUse, "inUse");
    Create(remainingTime, "remainingTime");
}

BusinessUpgrade::BusinessUpgrade() {
    Create(level, "level");
}

}  // namespace Orvane::Core
