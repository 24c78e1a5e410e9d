#pragma once

#include <cstdint>
#include <string>

#include "Game/ItemEnums.h"

namespace Orvane::Features::Items {

// What every item formula is given. Item models put the tier in `rarity` too.
struct ItemArgsData {
    std::string key;
    int32_t variance = 0;
    int32_t tier = 0;
    int32_t rarity = 0;
    int32_t lvl = 0;
    int32_t gunNum = 0;
    int32_t abilityUnlockTier = 0;
    ItemType itemType = ItemType::Weapon;
    WeaponType weaponType = WeaponType::None;
    WeaponType modifierTargetWeaponType = WeaponType::None;
};

// The weapon type of the wearer's equipped weapon.
struct EquipperInfo {
    WeaponType weaponType = WeaponType::None;
};

}  // namespace Orvane::Features::Items
