#include "Features/WeaponMods/WeaponModData.h"

namespace Orvane::Features::WeaponMods {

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

}  // namespace Orvane::Features::WeaponMods
