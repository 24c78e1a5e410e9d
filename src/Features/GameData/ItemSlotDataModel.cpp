/*
 * Binds the slot's four fields to their save tree names, mixed spelling included.
 */
#include "Features/GameData/ItemSlotDataModel.h"

namespace Orvane::Features::GameData {

ItemSlotDataModel::ItemSlotDataModel() {
    Create(equipped, "equipped");
    Create(itemId, "itemId");
    Create(unlocked, "unlocked");
    Create(needToPresent, "needToPresent");
}

}  // namespace Orvane::Features::GameData
