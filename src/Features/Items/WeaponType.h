/*
 * Numbers the weapon types on a 32-bit base, with None at 0, so a value-initialised WeaponType
 * means no weapon.
 */
#pragma once

#include <cstdint>

namespace Orvane::Features::Items {

enum class WeaponType : int32_t {
    None = 0,
    Fist = 1,
    Knuckles = 2,
    Bat = 3,
    Pistol = 4,
    Grenade = 5,
    Uzi = 6,
    SniperRifle = 7,
    Shotgun = 8,
    RocketLauncher = 9,
    Flamethrower = 10,
    LaserGun = 11,
    Minigun = 12,
    DualRevolver = 13,
    AutoGrenadeLauncher = 14,
    GravityGun = 15,
    ScrapSword = 16,
    SuperSniper = 17,
};

}  // namespace Orvane::Features::Items
