#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_SOUND_KEYS(X) \
    X(FOOTSTEP, "Footstep") \
    X(PISTOLSHOT, "PistolShot") \
    X(BASEBALLBAT, "BaseballBat") \
    X(UI_CLOSE, "UI_Close") \
    X(UI_POP, "UI_Pop") \
    X(UNARMED, "Unarmed") \
    X(ENEMYDEATH, "EnemyDeath") \
    X(WASTED, "Wasted") \
    X(BACKGROUND, "Background") \
    X(EXPLOSION, "Explosion") \
    X(LASERBEAMLOOP, "LaserBeamLoop") \
    X(SNIPERSHOT, "SniperShot") \
    X(FLAMETHROWERLOOP, "FlamethrowerLoop") \
    X(SHOTGUNSHOT, "ShotgunShot") \
    X(ENEMYPISTOLSHOT, "EnemyPistolShot") \
    X(ROCKETLAUNCHER, "RocketLauncher") \
    X(SMG, "SMG") \
    X(MINIGUN, "Minigun") \
    X(MOUNTCOLLISION, "MountCollision") \
    X(MOUNTRIDE, "MountRide") \
    X(MOUNTOFF, "MountOff") \
    X(SWORDSLASH, "SwordSlash")
// clang-format on

ORVANE_KEY_CLASS(SoundKeys, ORVANE_SOUND_KEYS)
#undef ORVANE_SOUND_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::SoundKeys;
}  // namespace Orvane::Features::Keys
