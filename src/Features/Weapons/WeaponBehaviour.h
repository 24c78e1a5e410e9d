#pragma once

#include <cstdint>

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Features::Character {
class UnitCore;
struct WeaponStaticSetup;
}  // namespace Orvane::Features::Character

namespace Orvane::Features::Weapons {

// How a unit attacks with what it holds. The behaviours keep no state of their own: every unit's shot
// state lives on the unit, and a shot is a record published in the game's bins, which the shooting
// feature's per-frame systems resolve (projectiles, swings, sprays). So anything that makes a unit attack
// (the player's aim, an enemy's brain) only needs this header.
class WeaponBehaviour {
public:
    virtual ~WeaponBehaviour() = default;

    // Whether the cadence (and for firearms the magazine) lets the unit attack now.
    virtual bool CanPerform(const Character::UnitCore& unitCore) const;
    // Attacks when CanPerform allows; otherwise does nothing. The masks are kept on the records, while
    // every query uses the unit's own hitMask and bulletMask.
    virtual void PerformShot(Character::UnitCore& source, Core::GameContext& ctx, int32_t hitMask,
                             int32_t bulletMask, Character::UnitCore* autoTarget, bool followTarget,
                             Character::UnitCore* secondaryTarget) const = 0;

    static const WeaponBehaviour& meleeSmashBehaviour();
    static const WeaponBehaviour& shootingBulletBehaviour();
    static const WeaponBehaviour& sprayWeaponBehaviour();
};

// Melee for melee weapons and bare hands, spray for the flamethrower and the laser, projectiles otherwise.
const WeaponBehaviour& GetBehaviourAccordingToStaticData(const Character::WeaponStaticSetup& weapon);

// The one call an AI's shoot action makes: fires the unit's equipped weapon at `target` with the unit's
// own masks, following the target when the weapon aims automatically. Returns whether the cadence
// allowed the attack (a spray also needs its spin-up).
bool FireWeapon(Character::UnitCore& source, Core::GameContext& ctx, Character::UnitCore* target,
                Character::UnitCore* secondaryTarget = nullptr);

}  // namespace Orvane::Features::Weapons
