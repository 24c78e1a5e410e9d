/*
 * Turns animator names into integer ids once, so that code driving an animator can pass a stored
 * id instead of a string. The members are inline statics: the program has one copy of each, set at
 * run time before any ordinary static that a file defines after including this header. Nothing
 * here tests that an animator has the name, so a string must be kept in step with the animator's
 * own spelling.
 */
#pragma once

#include <cstdint>

#include "Engine/Animation/Animator.h"

namespace Orvane::Core {

// The ids of the animator parameters and states the game sets, hashed once.
struct AnimatorHashes {
    inline static const int32_t changeWeapon = Engine::Animator::StringToId("ChangeWeapon");
    inline static const int32_t weaponType = Engine::Animator::StringToId("WeaponType");
    // Hashed from its own string, so it cannot stand in for weaponType; the same holds for
    // inBattleFloat and inBattle.
    inline static const int32_t weaponTypeFloat = Engine::Animator::StringToId("WeaponTypeFloat");
    inline static const int32_t inBattleFloat = Engine::Animator::StringToId("InBattleFloat");
    inline static const int32_t damage = Engine::Animator::StringToId("Damage");
    inline static const int32_t running = Engine::Animator::StringToId("Running");
    inline static const int32_t aiming = Engine::Animator::StringToId("Aiming");
    inline static const int32_t dead = Engine::Animator::StringToId("Dead");
    inline static const int32_t shot = Engine::Animator::StringToId("Shot");
    inline static const int32_t shotLeft = Engine::Animator::StringToId("ShotLeft");
    inline static const int32_t doubleShot = Engine::Animator::StringToId("DoubleShot");
    inline static const int32_t stun = Engine::Animator::StringToId("Stun");
    inline static const int32_t inStun = Engine::Animator::StringToId("InStun");
    inline static const int32_t start = Engine::Animator::StringToId("Start");
    inline static const int32_t end = Engine::Animator::StringToId("End");
    inline static const int32_t push = Engine::Animator::StringToId("Push");
    inline static const int32_t fail = Engine::Animator::StringToId("Fail");
    inline static const int32_t duration = Engine::Animator::StringToId("Duration");
    inline static const int32_t hitIndex = Engine::Animator::StringToId("HitIndex");
    inline static const int32_t speedMult = Engine::Animator::StringToId("SpeedMult");
    // The one member whose name differs from its string by more than the first capital: the id is
    // that of "Neutral".
    inline static const int32_t stateNeutral = Engine::Animator::StringToId("Neutral");
    inline static const int32_t hasAction = Engine::Animator::StringToId("HasAction");
    inline static const int32_t inBattle = Engine::Animator::StringToId("InBattle");
};

}  // namespace Orvane::Core
