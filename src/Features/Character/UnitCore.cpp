/*
 * Turns a unit's stat map into combat numbers and applies hits, reloads and pooling to its state.
 * Getters either read a missing stat as 0 or throw, and the combat code builds on them. A reload
 * runs from StartReload through EndReload to Update, which clears isReload once the left hand has
 * finished its ramp. A hit needs ApplyDamage(double) first, to change the health, and
 * ApplyDamage(ctx) after it, to show the result.
 */
#include "Features/Character/UnitCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Stats/StatExtensions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Game/UI/HealthBar.h"

namespace Orvane::Features::Character {

namespace {
constexpr double MaxResistance = 0.75;
const int32_t ReloadTrigger = Engine::Animator::StringToId("Rel");
const int32_t DamageTrigger = Engine::Animator::StringToId("damage");
}  // namespace

double UnitCore::GetStatValueSafe(Core::StatType type) const {
    Core::Stat* stat = nullptr;
    if (stats == nullptr || !Core::TryGetValue(*stats, static_cast<int32_t>(type), stat) || stat == nullptr)
        return 0.0;
    return stat->Value();
}

double UnitCore::GetStatTaggable(Core::StatType type, Core::StatTag tag) const {
    Core::Stat* stat = nullptr;
    if (stats == nullptr || !Core::TryGetValue(*stats, static_cast<int32_t>(type), stat) || stat == nullptr)
        return 0.0;
    return stat->GetFinalValue(tag, stat->baseValue, 0.0);
}

double UnitCore::StatValue(Core::StatType type) const {
    // The same exception type as for a missing stat, so one catch, as in PrintUnit, covers both.
    if (stats == nullptr)
        throw std::out_of_range("The unit has no stat map");
    return Core::Detail::StatOf(*stats, type).Value();
}

double UnitCore::ResistancePercent() const {
    // A stored 1.3 gives 0.3, and a stored 2 gives 1, cut to 0.75. A missing stat reads as 0,
    // which would come out as -1 without the lower bound.
    return std::clamp(GetStatValueSafe(Core::StatType::ResistancePercent) - 1.0, 0.0, MaxResistance);
}

float UnitCore::ShardsDamageMultiplier() const {
    return static_cast<float>(GetStatValueSafe(Core::StatType::ShardsDamageMultiplier));
}

float UnitCore::MissileDamageRadius() const {
    return static_cast<float>(GetStatValueSafe(Core::StatType::MissileDamageRadius));
}

float UnitCore::InstantAttackAfterKillChance() const {
    return static_cast<float>(GetStatValueSafe(Core::StatType::InstantAttackAfterKillChance) - 1.0);
}

float UnitCore::DamagePercentByDistance() const {
    return static_cast<float>(GetStatValueSafe(Core::StatType::DamagePercentByDistance) - 1.0);
}

double UnitCore::BonusSequentialShotChance() const {
    return GetStatValueSafe(Core::StatType::BonusSequentialShotChance) - 1.0;
}

double UnitCore::Spread() const {
    return GetStatValueSafe(Core::StatType::Spread) + GetStatValueSafe(Core::StatType::AdditionalSpread);
}

int32_t UnitCore::ProjectilesPerShot() const {
    // Added before the cut to a whole number: 1.5 and 0.5 make 2, where cutting each first would
    // make 1.
    return static_cast<int32_t>(GetStatValueSafe(Core::StatType::ProjectilesPerShot) +
                                GetStatValueSafe(Core::StatType::AdditionalProjectilesPerShot));
}

bool UnitCore::HasPenetration() const {
    // A laser gun can pierce through its stat alone; with the stat at 0 or missing it falls back
    // to the weapon's own flag, like other weapons.
    if (Weapon.type == Items::WeaponType::LaserGun &&
        GetStatValueSafe(Core::StatType::PenetrationScale) > 0.0)
        return true;
    return Weapon.hasImpactPenetration;
}

double UnitCore::AttackRange() const {
    // A range of 8 with 25 percent extra gives 10. Only the base stat must exist; a missing bonus
    // counts as 0.
    return StatValue(Core::StatType::AttackRange) * (AdditionalAttackRange() / 100.0 + 1.0);
}

double UnitCore::AttackRangeWithoutBuffs() const {
    return StatValue(Core::StatType::AttackRange);
}

double UnitCore::AttackRate() const {
    if (stats == nullptr)
        throw std::out_of_range("The unit has no stat map");
    const double rate = Core::GetAttackRate(*stats);
    if (!Weapon.shootingRateHasSpin)
        return rate;
    const float startingCd = Weapon.startingCd;
    // Linear between the two: a startingCd of 0.5 and a rate of 0.1 give 0.3 at half spin. The
    // clamp keeps a spin outside 0..1 from overshooting either end.
    return startingCd + (static_cast<float>(rate) - startingCd) * std::clamp(spin, 0.0f, 1.0f);
}

StatusEffectApplyData UnitCore::OnMeleeAttackStatus() const {
    return {"stun", static_cast<float>(StunChance()), static_cast<float>(StunDuration()), 0};
}

StatusEffectApplyData UnitCore::OnMissileExplosionStatus() const {
    return {"stun", 1.0f, 0.5f, 0};
}

StatusEffectApplyData UnitCore::OnShotsExceeded() const {
    return {"stun", 1.0f, 0.5f, Weapon.shotsCountToTriggerEffect};
}

StatusEffectApplyData UnitCore::OnKill() const {
    // The getter already turned the stored 1 + fraction into the fraction.
    return {"super_sniper_kill", InstantAttackAfterKillChance(), 1.0f, 0};
}

void UnitCore::StartReload() {
    // Read first: a map without the stat leaves the unit as it was.
    const auto duration = static_cast<float>(StatValue(Core::StatType::RechargeSpeed));
    isReload = true;
    // Drops a regrip left from an earlier reload; otherwise Update could end this new one as soon
    // as that ramp was over.
    regripping_ = false;
    if (Engine::Animator* body = animator.Get())
        body->SetTrigger(ReloadTrigger);
    timer = duration;
    if (Engine::HandIK* ik = weaponIK.Get())
        ik->ResetHandle(Engine::Hand::Left);
}

void UnitCore::EndReload() {
    // Asked again while the off hand is on its way back (each frame the reload's time stays run out), the
    // grip goes on rather than starting over, so the reload does end.
    if (regripping_)
        return;
    bullets = static_cast<int32_t>(StatValue(Core::StatType::Ammunition));
    Engine::HandIK* ik = weaponIK.Get();
    if (ik == nullptr) {
        isReload = false;
        return;
    }
    ik->SetHandleWeightSmooth(Engine::Hand::Left, RegripDuration);
    regripping_ = true;
}

bool UnitCore::TryTriggerDoubleAttack() {
    const double now = Engine::Time::time();
    const double rate = AttackRate();
    // Strictly more than one cycle must have passed since the last success: at a rate of 1 and a
    // success at 10, a call at 11 fails and one at 11.5 succeeds.
    if (!(rate < now - lastDoubleShotProcTime))
        return false;
    lastDoubleShotProcTime = static_cast<float>(now);
    lastShot = now - rate * (Weapon.melee ? 0.5 : 0.1);
    return true;
}

void UnitCore::Update() {
    if (!regripping_)
        return;
    const Engine::HandIK* ik = weaponIK.Get();
    // A unit whose hand IK has gone away meanwhile does not wait for it and ends the reload too.
    if (ik != nullptr && ik->IsRamping(Engine::Hand::Left))
        return;
    regripping_ = false;
    isReload = false;
}

void UnitCore::ApplyDamage(double damage) {
    // A hit never heals: what is below 0, or no number, takes nothing.
    damage = std::max(0.0, damage);
    LastAttackDamage += damage;
    if (isIndestructible && damage >= Health()) {
        Health(1.0);
        return;
    }
    Health(ClampedHealth(Health() - damage));
}

double UnitCore::MaxHealth() const {
    Core::Stat* stat = nullptr;
    if (stats == nullptr || !Core::TryGetValue(*stats, static_cast<int32_t>(Core::StatType::Health), stat) ||
        stat == nullptr)
        return std::numeric_limits<double>::infinity();
    return stat->Value();
}

double UnitCore::ClampedHealth(double health) const {
    // A hit of no number leaves the health as it was.
    if (std::isnan(health))
        return std::max(0.0, Health());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    return std::clamp(health, 0.0, std::max(0.0, MaxHealth()));
}

double UnitCore::ClampDamageByDefense(double damage) const {
    // With Defense 50, a hit of 40 loses 30 and leaves 10, while a hit of 100 loses the full 50. A
    // negative Defense adds nothing to the hit.
    return damage - std::clamp(Defense(), 0.0, std::max(0.0, MaxResistance * damage));
}

void UnitCore::ApplyDamage(Core::GameContext& ctx) {
    if (hasView)
        if (Engine::Animator* body = animator.Get())
            body->SetTrigger(DamageTrigger);
    UI::HealthBar* bar = hpBarView.Get();
    if (bar == nullptr)
        return;
    const double health = Health();
    bar->SetValue(static_cast<float>(health));
    if (health <= 0.0 && RemovesBarOnDeath()) {
        bar->Release(ctx);
        // The released bar belongs to its pool again, so the handle is dropped and a later hit
        // finds no bar.
        hpBarView.Reset();
    }
}

Engine::Vector3 UnitCore::Position() const {
    return (root != nullptr ? *root : transform()).position();
}

Engine::Vector3 UnitCore::TargetPosition() const {
    return (viewRoot != nullptr ? *viewRoot : transform()).position();
}

Engine::Transform& UnitCore::Transform() {
    return transform();
}

void UnitCore::OnGet(Core::GameContext&) {
    if (Engine::NavMeshAgent* walker = agent.Get())
        walker->SetEnabled(true);
}

void UnitCore::OnReclaim(Core::GameContext&) {
    // Switched off before the move, so the agent is not steering while the unit jumps to its
    // parking place.
    if (Engine::NavMeshAgent* walker = agent.Get())
        walker->SetEnabled(false);
    (root != nullptr ? *root : transform()).SetPosition(Engine::Vector3{ParkedCoordinate});
}

void UnitCore::Dispose() {
    Engine::Destroy(&gameObject());
}

void UnitCore::OnDestroy() {
    cts.Cancel();
}

}  // namespace Orvane::Features::Character
