#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Core/Pools/IPoolable.h"
#include "Core/Stats/Stat.h"
#include "Core/Stats/StatType.h"
#include "Core/Utils/IntHashMap.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Math/Vector.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Tasks/Cancellation.h"
#include "Features/Character/ITarget.h"
#include "Features/Character/WeaponStaticSetup.h"
#include "Game/UI/HealthBar.h"
#include "Game/UnitAttack.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class Collider;
}
namespace Orvane::Game {
class StatusEffectsContainer;
}
namespace Orvane::Features::StatusEffects {
using Game::StatusEffectsContainer;
}
namespace Orvane::Features::UI {
class HpBarView;
}
namespace Orvane::Features::Views {
class UnitView;
class WeaponView;
}  // namespace Orvane::Features::Views

namespace Orvane::Features::Character {

// Every combatant and every destructible prop. Its numbers come from one stat map read through the
// getters below: percent-like stats are stored as 1 + fraction, and a stat missing from the map reads
// as 0 wherever the getter says "safe". The other reads throw std::out_of_range when the stat is missing,
// since every unit's map must hold them.
class UnitCore : public Engine::Component, public Core::IPoolable, public ITarget {
public:
    // Where a unit waits while it is in its pool: far outside every map.
    static constexpr float ParkedCoordinate = 6999.0f;

    // By StatType number; the character's is the player model's very map.
    Core::IntHashMap<Core::Stat*>* stats = nullptr;
    // Position, anchor of the health bar and of floating texts; the unit's own transform while unset.
    Engine::Transform* root = nullptr;
    // Parent of the body; what target markers follow.
    Engine::Transform* viewRoot = nullptr;
    // The body's animator and hand IK, when it has a body.
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::HandIK> weaponIK;
    // The pooled body and the pooled weapon in its hands, for units dressed from pools.
    Engine::Handle<Views::UnitView> unitView;
    Engine::Handle<Views::WeaponView> weaponView;
    Engine::Handle<UI::HealthBar> hpBarView;
    // How the unit walks the navigation mesh, when it does: on while the unit is out of its pool.
    Engine::Handle<Engine::NavMeshAgent> agent;
    Engine::CancellationTokenSource cts;
    // The unit's own collider: what hits resolve to this unit through; none for a unit nothing can hit.
    Engine::Collider* col = nullptr;

    // Engine time of the last attack; the next one is allowed once now - lastShot >= AttackRate().
    double lastShot = 0.0;
    // Shots left in the magazine (heat held, in shots, for overheat weapons).
    int32_t bullets = 0;
    // A reload is running; it stays set until the off hand has gripped the weapon again.
    bool isReload = false;
    // Seconds left of the running reload; AI actions count their own waits with it too.
    float timer = 0.0f;
    float overheatVal = 0.0f;
    bool overheated = false;
    bool autoTarget = false;
    bool hasView = false;
    int32_t hitMask = 0;
    int32_t bulletMask = 0;
    // While above 0 the unit cannot go on attacking.
    float stunRecoverDuration = 0.0f;
    // While above 0 new stuns are refused.
    float ignoreStunDuration = 0.0f;
    int64_t lastReceivedShotIndex = 0;
    // Instance id of the unit whose shot lastReceivedShotIndex counts: indices are per attacker.
    int32_t lastReceivedShotSource = 0;
    int64_t killByDoubleShotSequence = 0;
    int64_t receivedSameShotsCount = 0;
    int64_t shotsCount = 0;
    int64_t sequentialDualShotsCounter = 0;
    Engine::Vector3 laserImpactPoint{0.0f};
    float chaseShootingDistanceMult = 1.0f;
    float targetLaserDistance = 0.0f;
    // Spin-up of spinning weapons, 0..1.
    float spin = 0.0f;
    float lastDoubleShotProcTime = 0.0f;
    float lastReceivedDamageTime = 0.0f;
    std::optional<Engine::Vector3> groupedTarget;
    std::optional<Engine::Vector3> mainTargetPosition;
    std::optional<Engine::Vector3> secondaryTargetPosition;
    bool knockOutOnKill = false;
    bool AllowKnockOut = false;
    WeaponStaticSetup Weapon = WeaponStaticSetup::Unarmed();
    float StandByTime = 0.0f;
    // Running total of the damage received; training dummies show it.
    double LastAttackDamage = 0.0;
    // Health never drops below 1.
    bool isIndestructible = false;
    float spinDelayBeforeStop = 0.0f;
    bool AimAtTarget = true;
    bool BlockMovement = false;
    bool TriggerDoubleMeleeAttack = false;

    virtual double Damage() const = 0;
    virtual double Health() const = 0;
    virtual void Health(double health) = 0;
    virtual bool GuardsDefeated() const { return guardsDefeated_; }
    virtual void GuardsDefeated(bool value) { guardsDefeated_ = value; }
    virtual bool HasGuards() const { return hasGuards_; }
    virtual void HasGuards(bool value) { hasGuards_ = value; }
    virtual bool IsPlayer() const { return false; }
    virtual bool IsBoss() const { return false; }
    virtual bool IsAttacking() const { return isAttacking_; }
    virtual void IsAttacking(bool value) { isAttacking_ = value; }
    virtual bool IsMoving() const { return isMoving_; }
    virtual void IsMoving(bool value) { isMoving_ = value; }
    virtual Engine::Vector3 Position() const;
    // Where shots at the unit aim: its view root.
    Engine::Vector3 TargetPosition() const override;

    // The effects on the unit; none for a unit that takes none.
    virtual StatusEffects::StatusEffectsContainer* Statuses() { return nullptr; }

    // Takes a hit off the health (an indestructible unit keeps 1) and adds it to LastAttackDamage; a hit
    // below 0 takes nothing.
    void ApplyDamage(double damage);
    // Health stays from 0 to MaxHealth whatever damage or healing does to it.
    void ApplyHeal(double heal) { Health(ClampedHealth(Health() + heal)); }
    // The Health stat; without one nothing caps healing.
    double MaxHealth() const;
    double ClampedHealth(double health) const;
    // What is left of a hit after the Defense stat, which takes at most three quarters of it.
    double ClampDamageByDefense(double damage) const;

    // What a hit that got through shows: the body flinches, the health bar shows what is left (an
    // enemy's goes away when nothing is). Subclasses add their own after it.
    virtual void ApplyDamage(Core::GameContext& ctx);

    // Pool hooks: a returned unit is parked out of the world.
    Engine::Transform& Transform() override;
    void OnGet(Core::GameContext& ctx) override;
    void OnReclaim(Core::GameContext& ctx) override;
    void Dispose() override;

    // 0 for a stat the map lacks.
    double GetStatValueSafe(Core::StatType type) const;
    // The stat's value from its base with only the modifiers that apply to `tag`; 0 when missing.
    double GetStatTaggable(Core::StatType type, Core::StatTag tag) const;

    double EvasionChance() const { return GetStatValueSafe(Core::StatType::EvasionChance) - 1.0; }
    double HeadshotMultiplier() const { return GetStatValueSafe(Core::StatType::HeadshotMultiplier); }
    double SpinDamagePercent() const { return GetStatValueSafe(Core::StatType::SpinDamagePercent) - 1.0; }
    // At most three quarters of a hit can be resisted, and a stored value under 1 resists nothing.
    double ResistancePercent() const;
    double LifeStealPercent() const { return GetStatValueSafe(Core::StatType::LifeStealPercent) - 1.0; }
    double LifeStealFlat() const { return GetStatValueSafe(Core::StatType::LifeStealFlat); }
    double StunChance() const { return GetStatValueSafe(Core::StatType::StunChance); }
    double StunDuration() const { return GetStatValueSafe(Core::StatType::StunDuration); }
    double ShardsCount() const { return GetStatValueSafe(Core::StatType::ShardsCount); }
    float ShardsDamageMultiplier() const;
    double HeadshotChance() const { return GetStatValueSafe(Core::StatType::HeadshotChance); }
    double SequentialShotsCount() const { return GetStatValueSafe(Core::StatType::SequentialShotsCount); }
    float MissileDamageRadius() const;
    float InstantAttackAfterKillChance() const;
    float DamagePercentByDistance() const;
    double BonusSequentialShotChance() const;
    double Spread() const;
    // Whole projectiles only: the fractions of the two stats are dropped after adding them.
    int32_t ProjectilesPerShot() const;
    bool SecondaryBarrelActive() const {
        return GetStatValueSafe(Core::StatType::AdditionalBarrelsCount) >= 1.0;
    }
    bool HasPenetration() const;
    double CollateralRange() const { return GetStatValueSafe(Core::StatType::AttackCollateralRange); }
    double Defense() const { return GetStatValueSafe(Core::StatType::Defense); }
    double AdditionalAttackRange() const { return GetStatValueSafe(Core::StatType::AdditionalAttackRange); }
    // AttackRange widened by AdditionalAttackRange percent.
    double AttackRange() const;
    double AttackRangeWithoutBuffs() const;
    double AttackSpeed() const { return GetStatValueSafe(Core::StatType::AdditionalAttackSpeed); }
    // Seconds between attacks. A spinning weapon starts at its startingCd and closes in on the rate as
    // it spins up.
    double AttackRate() const;
    bool CanContinueAttack() const { return Health() > 0.0 && stunRecoverDuration <= 0.0f; }
    Core::StatTag WeaponTag() const { return Weapon.tag; }

    StatusEffectApplyData OnMeleeAttackStatus() const;
    StatusEffectApplyData OnMissileExplosionStatus() const;
    StatusEffectApplyData OnShotsExceeded() const;
    StatusEffectApplyData OnKill() const;

    // Starts a reload of RechargeSpeed seconds; the owner counts `timer` down and calls EndReload.
    void StartReload();
    // Fills the magazine and lets the off hand grip the weapon again over half a second; the unit counts
    // as reloading until it has.
    void EndReload();
    // A free extra attack at most once per attack cycle: brings the next attack forward (by half a cycle
    // for melee weapons, nine tenths otherwise). False, changing nothing, within the same cycle.
    bool TryTriggerDoubleAttack();

    // Seconds the off hand takes to grip the weapon again after a reload.
    static constexpr float RegripDuration = 0.5f;

protected:
    void Update() override;
    void OnDestroy() override;
    // Whether a health bar emptied by a hit goes back to its pool (enemies do; the player's stays).
    virtual bool RemovesBarOnDeath() const { return false; }
    // The stat, or an std::out_of_range naming it.
    double StatValue(Core::StatType type) const;

private:
    bool guardsDefeated_ = false;
    bool hasGuards_ = false;
    bool isAttacking_ = false;
    bool isMoving_ = false;
    bool regripping_ = false;
};

}  // namespace Orvane::Features::Character
