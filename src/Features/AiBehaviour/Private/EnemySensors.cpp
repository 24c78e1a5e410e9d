/*
 * Reads the world around a unit and writes what it finds into the BrainContext and the unit's own
 * flags. The closest-enemy sensors store a squared distance, which AggressionSensor compares with
 * squared radii, so they have to run before it for the tick's value to count. AggressionSensor
 * then sets the Aggressive flag that EnemyRegenSensor reads. Where a sensor keeps a pointer to the
 * context or a bin, Init must come before Process, which uses it unchecked.
 */
#include "Features/AiBehaviour/Private/EnemySensors.h"

#include <limits>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Transform.h"
#include "Features/AI/NPCCore.h"
#include "Features/AiBehaviour/EnemyTimeline.h"
#include "Features/AiBehaviour/Private/Steering.h"
#include "Features/Character/AiUnitCore.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Views/WeaponView.h"

namespace Orvane::Features::AiBehaviour {

namespace {
const Engine::Vector3 Nowhere{99999.0f, 99999.0f, 99999.0f};
// Stands for "nobody found": a test such as radius² >= distance fails against it for ordinary
// radii.
constexpr float Largest = std::numeric_limits<float>::max();
constexpr float RegenShare = 0.1f;
constexpr float AttackSprayTime = 0.5f;

void ShowHealth(AiUnitCore& unit) {
    if (UI::HealthBar* bar = unit.hpBarView.Get())
        bar->SetValue(static_cast<float>(unit.Health()));
}

// Adds perSecond * dt and then caps the result. With a maximum of 100, health 99 and 10 a second,
// a dt of 0.2 asks for 101 and the second test brings it back to 100.
void HealUpTo(AiUnitCore& unit, double perSecond, float dt) {
    const double max = unit.GetStatValueSafe(Core::StatType::Health);
    if (max > unit.Health()) {
        unit.Health(unit.Health() + perSecond * dt);
        ShowHealth(unit);
    }
    // Not an else: it catches the overshoot of the step above as well as a maximum that has
    // dropped below the current health.
    if (max < unit.Health()) {
        unit.Health(max);
        ShowHealth(unit);
    }
}
}  // namespace

void ClosestEnemySensor::Init(Core::GameContext& ctx) {
    characterBin_ = &ctx.GetBin<Character::CharacterCore*>();
}

void ClosestEnemySensor::Process(AiUnitCore& unit, BrainContext& context, float) {
    if (characterBin_->elems.length == 0) {
        context.closestEnemyPosition = Nowhere;
        context.closestEnemyDistance = Largest;
        context.closestEnemy.Reset();
        return;
    }
    // Just the first character in the bin counts; no distances are compared.
    Character::CharacterCore* character = characterBin_->elems.data[0];
    context.closestEnemyPosition = character->Position();
    context.closestEnemyDistance = HorizontalSqr(unit.position, context.closestEnemyPosition);
    context.closestEnemy = character;
}

void ClosestNPCSensor::Init(Core::GameContext& ctx) {
    ctx_ = &ctx;
}

void ClosestNPCSensor::Process(AiUnitCore& unit, BrainContext& context, float) {
    Core::KeyBin<AI::NPCCore*>& npcs = ctx_->GetKeyBin<AI::NPCCore*>();
    context.closestNpcPosition = Nowhere;
    context.closestNpcDistance = Largest;
    const Engine::Vector3 from = unit.Transform().position();
    for (int32_t i = 0; i < npcs.iteration.length; ++i) {
        const Engine::Vector3 at = Core::GetByIndex(npcs, i)->transform().position();
        const float d = HorizontalSqr(from, at);
        // Strictly less, so of two NPCs at the same distance the earlier one stays.
        if (d < context.closestNpcDistance) {
            context.closestNpcDistance = d;
            context.closestNpcPosition = at;
        }
    }
}

void AggressionSensor::Process(AiUnitCore& unit, BrainContext& context, float dt) {
    unit.AimAtTarget = false;
    if (unit.AggressionTime() <= 0.0f) {
        const float aware = static_cast<float>(unit.awareRadius * unit.awareRadius);
        // context.health holds the health at the end of the last call, so a lower value now means
        // the unit was hurt in between. An awareRadius of 10 gives 100, which notices a player at
        // squared distance 81.
        const bool noticed = aware >= context.closestEnemyDistance || unit.Health() < context.health;
        // Home matters just for getting roused; a countdown already running isn't tested against
        // it.
        if (noticed && HorizontalSqr(unit.position, context.spawnPos) < HomeRadiusSqr) {
            unit.UpdateAggressionTime();
            if (unit.AggressionTime() > 0.0f)
                Record(*ctx_, EnemyEvent::Aggro, unit);
        }
    } else {
        unit.AggressionTime(unit.AggressionTime() - dt);
    }
    // Overrides both branches above, so a waiting unit comes out calm below.
    if (unit.WaitForAction)
        unit.AggressionTime(0.0f);
    unit.Aggressive(unit.AggressionTime() > 0.0f);
    // Saved after the comparison above; saved earlier, it would equal the current health and hide
    // the damage.
    context.health = unit.Health();
    const float shooting = static_cast<float>(unit.shootingDistance * unit.shootingDistance);
    unit.IsAttacking(shooting >= context.closestEnemyDistance);
    unit.AimAtTarget = unit.IsAttacking();
    const Engine::NavMeshAgent* agent = unit.agent.Get();
    unit.IsMoving(agent != nullptr && agent->hasPath());
    if (unit.IsAttacking())
        if (Views::WeaponView* weapon = unit.weaponView.Get())
            weapon->sprayAppearTime = AttackSprayTime;
}

void EnemyRegenSensor::Process(AiUnitCore& unit, BrainContext&, float dt) {
    if (unit.Aggressive() || unit.Health() <= 0.0)
        return;
    HealUpTo(unit, unit.GetStatValueSafe(Core::StatType::Health) * RegenShare, dt);
}

void PropRegenSensor::Process(AiUnitCore& unit, BrainContext&, float dt) {
    if (unit.Health() <= 0.0)
        return;
    HealUpTo(unit, unit.GetStatValueSafe(Core::StatType::Regen), dt);
}

void CompanionClosestEnemySensor::Init(Core::GameContext& ctx) {
    ctx_ = &ctx;
}

void CompanionClosestEnemySensor::Process(AiUnitCore& unit, BrainContext& context, float) {
    const Core::Bin<Enemies::EnemyCore*>& enemies = ctx_->GetBin<Enemies::EnemyCore*>();
    context.closestEnemyPosition = Engine::Vector3(999999.0f);
    context.closestEnemyDistance = Largest;
    context.closestEnemy.Reset();
    const Engine::Vector3 from = unit.Transform().position();
    for (int32_t i = 0; i < enemies.elems.length; ++i) {
        Enemies::EnemyCore* enemy = enemies.elems.data[i];
        // Dead enemies can still be in the bin and must not become a companion's target.
        if (enemy->Health() <= 0.0)
            continue;
        const float d = HorizontalSqr(from, enemy->position);
        if (d < context.closestEnemyDistance) {
            context.closestEnemyDistance = d;
            context.closestEnemyPosition = enemy->position;
            context.closestEnemy = enemy;
        }
    }
}

}  // namespace Orvane::Features::AiBehaviour
