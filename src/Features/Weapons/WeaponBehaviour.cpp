/*
 * Turns a unit's attack into a record for later processing: a melee swing, a projectile shot or a
 * frame of spray. FireWeapon picks one of three shared behaviours from the weapon's setup, checks
 * that it may act and lets it fill the record and add it to the context's bin. The behaviours hold
 * no state of their own; cadence, ammunition and bonus flags live on the unit. Melee and bullets
 * stamp `lastShot` to start the next wait, while the spray leaves it alone.
 */
#include "Features/Weapons/WeaponBehaviour.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Stats/Stat.h"
#include "Core/Utils/IntHashMap.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Random.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/Character/UnitCore.h"
#include "Features/Character/WeaponStaticSetup.h"
#include "Features/Views/WeaponView.h"
#include "Features/Weapons/ShotRecords.h"

namespace Orvane::Features::Weapons {

using Character::UnitCore;

namespace {

// A bonus shot lets the next one come after a tenth of the cadence: the single-precision 0.9, widened.
constexpr double BonusShotCadence = static_cast<double>(0.9f);
// Seconds added to the hit moment of a player's swing after a pause.
constexpr double PlayerFirstSwingExtra = 0.5;
// Compared with clip names exactly, so a renamed clip loses its hit event and falls back to half
// the cadence. The index of the chosen name is also sent to the animator as HitIndex.
constexpr std::array<std::string_view, 6> MeleeStates{"Hit 0",         "Hit 1",         "Hit 2",
                                                      "UnnarmedHit 0", "UnnarmedHit 1", "UnnarmedHit 2"};
const int32_t HitTrigger = Engine::Animator::StringToId("Hit");
const int32_t SpeedMult = Engine::Animator::StringToId("SpeedMult");
const int32_t HitIndex = Engine::Animator::StringToId("HitIndex");

// Lets CanShoot tell a unit that has no Ammunition stat from one that has run out.
bool HasStat(const UnitCore& unit, Core::StatType type) {
    return unit.stats != nullptr && Core::Has(*unit.stats, static_cast<int32_t>(type));
}

// Never null: a unit without a separate view is aimed by its own transform.
Engine::Transform* ViewTransform(UnitCore& unit) {
    return unit.viewRoot != nullptr ? unit.viewRoot : &unit.Transform();
}

class MeleeSmashBehaviour final : public WeaponBehaviour {
public:
    // A won bonus swing skips the cadence, so it can follow the previous one at once.
    bool CanPerform(const UnitCore& unit) const override {
        return WeaponBehaviour::CanPerform(unit) || unit.TriggerDoubleMeleeAttack;
    }

    void PerformShot(UnitCore& source, Core::GameContext& ctx, int32_t, int32_t, UnitCore* autoTarget,
                     bool followTarget, UnitCore*) const override {
        if (!CanPerform(source))
            return;
        const double now = Engine::Time::time();
        const double rate = source.AttackRate();
        // Must be read before `lastShot` is overwritten. With a cadence of 1 second, a player's
        // swing 2.5 seconds after the last one lands 0.5 seconds later than usual, and one after
        // 1.8 seconds does not.
        const double extra =
            source.IsPlayer() && now - source.lastShot > 2.0 * rate ? PlayerFirstSwingExtra : 0.0;
        // Remembered before the flag is cleared, so that a bonus swing cannot win another one and
        // chain without end.
        const bool wasBonusSwing = source.TriggerDoubleMeleeAttack;
        source.lastShot = now;
        source.TriggerDoubleMeleeAttack = false;
        Engine::Animator* animator = source.animator.Get();
        // Each parameter is looked up before it is set, so animators that lack some of them, and
        // units with no animator, still swing.
        if (animator != nullptr && animator->HasParameter(HitTrigger))
            animator->SetTrigger(HitTrigger);
        Engine::Random& random = Engine::Random::Global();
        const int32_t b = random.Range(0, 3);
        const auto hitTime = static_cast<float>(HitTime(animator, MeleeStates[static_cast<size_t>(b)], rate));
        bool bonus = false;
        const double chance = source.BonusSequentialShotChance();
        // A chance of 0.25 wins when the roll falls below 0.25. The win is only noted in the
        // record; the unit's flag is not raised here.
        if (!wasBonusSwing && chance > 0.0)
            bonus = chance > random.value();
        if (animator != nullptr && animator->HasParameter(SpeedMult))
            animator->SetFloat(SpeedMult, static_cast<float>(source.AttackSpeed()));
        if (animator != nullptr && animator->HasParameter(HitIndex))
            animator->SetInteger(HitIndex, b);
        MeleeSmashData data;
        data.timer = static_cast<float>(extra) + hitTime;
        // `timer` is the wait still left and `fullTimer` keeps its starting value: an extra 0.5
        // and a hit at 0.3 start both at 0.8.
        data.fullTimer = data.timer;
        data.radius = static_cast<float>(source.GetStatValueSafe(Core::StatType::Splash));
        data.visionAngle = static_cast<float>(source.Spread());
        data.hitMask = source.hitMask;
        data.tr = &source.Transform();
        data.dirTr = ViewTransform(source);
        data.source = &source;
        data.autoHit = followTarget;
        data.target = autoTarget;
        data.impactKey = source.Weapon.impactKey;
        data.muzzleKey = source.Weapon.muzzleKey;
        data.byPlayer = source.IsPlayer();
        data.triggerDoubleAttack = bonus;
        // The direction is fixed as the swing starts; the record also carries the transform, whose
        // forward may have turned by the time of the hit.
        data.attackDirection = data.dirTr->forward();
        Core::Add(ctx.GetBin<MeleeSmashData>(), std::move(data));
    }

private:
    // The first event of the swing's clip is its hit moment; half the cadence when the clip has none.
    static double HitTime(const Engine::Animator* animator, std::string_view state, double rate) {
        const Engine::AnimatorController* controller =
            animator != nullptr ? animator->runtimeAnimatorController() : nullptr;
        if (controller != nullptr)
            for (const auto& clip : controller->animationClips())
                if (clip != nullptr && clip->name() == state) {
                    // Only the first clip of that name counts: if it has no events, the search
                    // stops and a cadence of 0.8 gives a hit at 0.4.
                    if (!clip->events().empty())
                        return clip->events().front().time;
                    break;
                }
        return 0.5 * rate;
    }
};

class ShootingBulletBehaviour final : public WeaponBehaviour {
public:
    // `bullets` has two meanings. For an overheating weapon it counts shots fired, so with an
    // Ammunition of 20 it shoots at 19 and stops at 20, whatever `isReload` says. For others it
    // counts rounds left.
    static bool CanShoot(const UnitCore& unit) {
        const auto ammo = static_cast<int32_t>(unit.GetStatValueSafe(Core::StatType::Ammunition));
        if (unit.Weapon.overheat)
            return unit.bullets < ammo;
        // An Ammunition of -1, or no such stat, lifts the limit on rounds, but a reload still
        // blocks the shot.
        if (HasStat(unit, Core::StatType::Ammunition) && ammo != -1 && unit.bullets < 1)
            return false;
        return !unit.isReload;
    }

    bool CanPerform(const UnitCore& unit) const override {
        return WeaponBehaviour::CanPerform(unit) && CanShoot(unit);
    }

    void PerformShot(UnitCore& source, Core::GameContext& ctx, int32_t hitMask, int32_t bulletMask,
                     UnitCore* autoTarget, bool followTarget, UnitCore* secondaryTarget) const override {
        if (!CanPerform(source))
            return;
        const double now = Engine::Time::time();
        source.lastShot = now;
        // Heat goes up and rounds go down, matching the two readings in CanShoot. An unlimited
        // weapon is counted too, so its `bullets` can fall below zero.
        source.bullets += source.Weapon.overheat ? 1 : -1;
        if (Views::WeaponView* view = source.weaponView.Get())
            view->PlayShotSequence();
        const auto seq = static_cast<int32_t>(source.SequentialShotsCount());
        const double chance = source.BonusSequentialShotChance();
        const double rate = source.AttackRate();
        // The roll is skipped when there is no chance, and a bonus must also come more than one
        // cadence after the last bonus, so they cannot pile up.
        if (chance > 0.0 && Engine::Random::Global().value() < chance &&
            rate < now - static_cast<double>(source.lastDoubleShotProcTime)) {
            source.lastDoubleShotProcTime = static_cast<float>(now);
            // Moves the stamp into the past: at time 10 with a cadence of 1 second it becomes
            // about 9.1, so CanPerform holds again at about 10.1.
            source.lastShot = now - BonusShotCadence * rate;
        }
        const Character::WeaponStaticSetup& weapon = source.Weapon;
        ShootBulletData data;
        data.hitMask = hitMask;
        data.bulletMask = bulletMask;
        data.source = &source;
        data.autoTarget = autoTarget;
        data.secondaryTarget = secondaryTarget;
        data.followTarget = followTarget;
        data.shootDelay = weapon.shootBulletDelay;
        data.sequentialShots = seq;
        data.sequentialDelay = weapon.sequentialShotDelay;
        // A sequence scatters by at least 2, even when the setup asks for less: 0.5 becomes 2 and
        // 3 stays 3. A single shot gets no scatter.
        data.randomTargetOffset = seq > 0 ? std::max(weapon.randomTargetOffsetBySequence, 2.0f) : 0.0f;
        data.useGroupTarget = weapon.useGroupedTarget;
        data.shotCameraShakeKey = weapon.shotCameraShakeKey;
        // Set when any part of the shot can come later than this call, by a sequence or by a delay
        // before the first volley.
        data.isDelayed = seq > 0 || weapon.shootBulletDelay > 0.0f;
        Core::Add(ctx.GetBin<ShootBulletData>(), std::move(data));
    }
};

class SprayWeaponBehaviour final : public WeaponBehaviour {
public:
    void PerformShot(UnitCore& source, Core::GameContext& ctx, int32_t, int32_t, UnitCore*, bool,
                     UnitCore*) const override {
        // Nothing is sprayed until the weapon has spun up fully. FireWeapon makes the same test,
        // to report the attack as not made.
        if (source.spin < 1.0f)
            return;
        // Damage per hit times attacks per second gives damage per second: 40 at a speed of 1.5 is
        // 60, and a won roll makes it 120 for this record.
        double damage = source.GetStatValueSafe(Core::StatType::Damage) * source.AttackSpeed();
        // Rolled anew at each call, so the doubling applies to single frames and not to a whole
        // burst.
        const double chance = source.BonusSequentialShotChance();
        if (chance > 0.0 && chance >= Engine::Random::Global().value())
            damage *= 2.0;
        // The spray never stamps lastShot: once the cadence allows, it sprays every frame.
        if (!CanPerform(source))
            return;
        SprayWeaponData data;
        data.radius = static_cast<float>(source.GetStatValueSafe(Core::StatType::Splash));
        data.collateralRadius = static_cast<float>(source.CollateralRange());
        data.visionAngle = static_cast<float>(source.Spread());
        data.laserThickness = source.Weapon.laserThickness;
        data.hitMask = source.hitMask;
        data.tr = &source.Transform();
        data.dirTr = ViewTransform(source);
        const Views::WeaponView* view = source.weaponView.Get();
        // The beam starts at the muzzle when the view has one, and otherwise at the transform that
        // gives the direction, so it is never null.
        data.laserOrigin = view != nullptr && view->bulletOrigin != nullptr ? view->bulletOrigin : data.dirTr;
        data.laser = source.Weapon.laser;
        data.hasPenetration = source.HasPenetration();
        data.damage = damage;
        data.source = &source;
        Core::Add(ctx.GetBin<SprayWeaponData>(), std::move(data));
    }
};

// One instance of each serves all units, which works because the methods are const and keep
// nothing between calls. FireWeapon also recognises the spray by its address.
const MeleeSmashBehaviour melee;
const ShootingBulletBehaviour shooting;
const SprayWeaponBehaviour spray;

}  // namespace

bool WeaponBehaviour::CanPerform(const UnitCore& unitCore) const {
    // AttackRate is the least wait between attacks in seconds, so a larger value means slower
    // fire; an attack exactly on time is allowed.
    return Engine::Time::time() - unitCore.lastShot >= unitCore.AttackRate();
}

const WeaponBehaviour& WeaponBehaviour::meleeSmashBehaviour() {
    return melee;
}
const WeaponBehaviour& WeaponBehaviour::shootingBulletBehaviour() {
    return shooting;
}
const WeaponBehaviour& WeaponBehaviour::sprayWeaponBehaviour() {
    return spray;
}

const WeaponBehaviour& GetBehaviourAccordingToStaticData(const Character::WeaponStaticSetup& weapon) {
    // Melee wins when several flags are set, and it also takes weapons with neither a bullet nor a
    // spray, so each setup gets a behaviour.
    if (weapon.melee || (weapon.bulletKey.empty() && !weapon.spray))
        return melee;
    if (weapon.spray)
        return spray;
    return shooting;
}

bool FireWeapon(UnitCore& source, Core::GameContext& ctx, UnitCore* target, UnitCore* secondaryTarget) {
    const WeaponBehaviour& behaviour = GetBehaviourAccordingToStaticData(source.Weapon);
    if (!behaviour.CanPerform(source))
        return false;
    // Without this test PerformShot would return without a record while the caller was told that
    // the weapon had fired.
    if (&behaviour == &spray && source.spin < 1.0f)
        return false;
    const bool follow = source.Weapon.shootingType == Character::ShootingType::AutoTarget;
    // The masks passed on matter only to bullets; melee and spray read `hitMask` from the unit
    // itself. `follow` makes a melee swing hit its target directly and a bullet record follow it.
    behaviour.PerformShot(source, ctx, source.hitMask, source.bulletMask, target, follow, secondaryTarget);
    return true;
}

}  // namespace Orvane::Features::Weapons
