/*
 * Creates the saved fields of a weapon modification and of a modification slot, each under its
 * save name.
 */
#include "Game/WeaponModData.h"

namespace Orvane::Game {

WeaponModData::WeaponModData() {
    Create(uid, "uid");
    Create(key, "key");
    Create(level, "level");
    Create(rarity, "rarity");
    Create(equipped, "equipped");
}

WeaponModSlotData::WeaponModSlotData() {
    Create(equipped, "equipped");
    Create(modId, "modId");
}

}  // namespace Orvane::Game
