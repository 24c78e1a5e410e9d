/*
 * Ties the fields of the item save records to their names in the save tree; those names, not the
 * C++ ones, must stay fixed for old saves to load.
 */
#include "Game/ItemDataModel.h"

namespace Orvane::Game {

RandomStatDataModel::RandomStatDataModel() {
    Create(stat, "stat");
    Create(value, "value");
    Create(mod, "mod");
}

ItemDataModel::ItemDataModel() {
    Create(uid, "uid");
    Create(key, "key");
    Create(equipped, "equipped");
    Create(level, "level");
    Create(update, "update");
    Create(tier, "location");
    Create(rarity, "rarity");
    Create(bullets, "bullets");
    Create(randomStats, "randomStats");
    Create(newItem, "newItem");
    Create(abilityUnlockShown, "ability_unlock_shown");
}

}  // namespace Orvane::Game
