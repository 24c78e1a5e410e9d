/*
 * Turns item and weapon enumeration values into text: two functions search the header's name
 * tables, the third switches over its own short labels. The returned views point at string
 * literals, so callers may keep them.
 */
#include "Game/ItemEnums.h"

namespace Orvane::Game {

std::string_view WeaponTypeToTag(WeaponType type) {
    for (const auto& entry : WeaponTypeNames)
        if (entry.value == type)
            return entry.name;
    // Reached only by a number outside the table, such as 18; None is listed and gives "None".
    return {};
}

std::string_view GetItemTypeName(ItemType type) {
    for (const auto& entry : ItemTypeNames)
        if (entry.value == type)
            return entry.name;
    return {};
}

std::string_view GetWeaponShortName(WeaponType type) {
    switch (type) {
        case WeaponType::Fist:
            return "Fist";
        case WeaponType::Knuckles:
            return "KK";
        case WeaponType::Bat:
            return "BAT";
        case WeaponType::Pistol:
            return "PST";
        case WeaponType::Grenade:
            return "GRD";
        case WeaponType::Uzi:
            return "UZI";
        case WeaponType::SniperRifle:
            return "SR";
        case WeaponType::Shotgun:
            return "SHG";
        case WeaponType::RocketLauncher:
            return "RL";
        case WeaponType::Flamethrower:
            return "FT";
        case WeaponType::LaserGun:
            return "LAS";
        // None and the kinds from Minigun (12) to SuperSniper (17) end here.
        default:
            return {};
    }
}

}  // namespace Orvane::Game
