/*
 * The things an enemy can do, each written as a start, a repeated Run that returns true when it is
 * done, and an end that tidies up. Actions hand over through shared state: a patrol's end sets the
 * idleTime that idling uses up, and idling or a stun sets patrolTime. Reload, scripted animation
 * and death all use the one unit.timer, so its meaning depends on which action is active. Chases
 * and deaths also go to the enemy timeline, and a finished death removes the enemy from the world.
 */
#include "Features/AiBehaviour/Private/EnemyActions.h"

#include <limits>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/AiBehaviour/EnemySpawning.h"
#include "Features/AiBehaviour/EnemyTimeline.h"
#include "Features/AiBehaviour/Private/Steering.h"
#include "Features/AiBehaviour/Private/WeaponSeam.h"
#include "Features/Character/AiUnitCore.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCommands.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Views/WeaponView.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::AiBehaviour {

namespace {
constexpr float StunImpulse = 5.0f;
// Value given to patrolTime after a stun, and after idling as well.
constexpr float AfterStunPatrol = 3.0f;
// Degrees within which a unit fires: a melee swing is forgiving, a bullet is not.
constexpr float SwingAngle = 25.0f;
constexpr float ShotAngle = 10.0f;

// Does nothing when the unit has no animator or its animator lacks the parameter, so units with
// different animation sets can share the actions.
void SetAnimatorBool(Character::UnitCore& unit, std::string_view name, bool value) {
    Engine::Animator* animator = unit.animator.Get();
    if (animator != nullptr && animator->HasParameter(Engine::Animator::StringToId(name)))
        animator->SetBool(name, value);
}

void FireTrigger(Character::UnitCore& unit, std::string_view name) {
    Engine::Animator* animator = unit.animator.Get();
    if (animator != nullptr && animator->HasParameter(Engine::Animator::StringToId(name)))
        animator->SetTrigger(name);
}

Engine::Rigidbody* RigidbodyOf(Character::UnitCore& unit) {
    return unit.gameObject().GetComponent<Engine::Rigidbody>();
}

void ClearPath(AiUnitCore& unit) {
    Engine::NavMeshAgent* agent = unit.agent.Get();
    if (agent != nullptr && agent->isOnNavMesh())
        agent->ResetPath();
}

// True also guarantees a non-null agent; the chase and patrol actions dereference it after this
// check alone.
bool OnMesh(const AiUnitCore& unit) {
    const Engine::NavMeshAgent* agent = unit.agent.Get();
    return agent != nullptr && agent->isOnNavMesh();
}
}  // namespace

// Knocks the unit back and hands its movement from the agent to physics. If the stun effect is
// already gone by now, nothing is changed.
void StunAction::OnActionStart(Core::GameContext&, AiUnitCore& unit, BrainContext&) {
    Game::StatusEffectsContainer* statuses = unit.Statuses();
    Game::StatusEffectModel* stun = nullptr;
    if (statuses == nullptr || !statuses->TryGetEffect(Game::StatusEffectType::Stun, stun))
        return;
    FireTrigger(unit, "stun");
    // Released so the hands can follow the stun animation instead of the weapon.
    if (Engine::HandIK* ik = unit.weaponIK.Get())
        ik->useIK = false;
    if (Engine::Rigidbody* body = RigidbodyOf(unit)) {
        // An enabled agent would keep steering the unit and work against the push.
        if (Engine::NavMeshAgent* agent = unit.agent.Get())
            agent->SetEnabled(false);
        const Engine::Vector3 direction = stun->applyDirection;
        // Turns to face where the push came from. A zero direction gives nothing to face, so the
        // turn is skipped.
        if (glm::dot(direction, direction) > 1e-10f)
            TurnToward(unit, unit.Position() - direction, 1.0f, true);
        // Added to the current velocity, not replacing it: a direction of (0, 0, 1) adds 5 along
        // z.
        body->velocity += StunImpulse * direction;
    }
    SetAnimatorBool(unit, "inStun", true);
}

// Waits for the stun effect to end, then counts stunRecoverDuration down. With 0.5 left and a dt
// of 0.1, the unit stays put for about five more runs.
bool StunAction::Run(Core::GameContext&, AiUnitCore& unit, BrainContext&, float dt) {
    const bool stunned = HasStun(unit);
    SetAnimatorBool(unit, "inStun", stunned);
    if (stunned)
        return false;
    unit.stunRecoverDuration -= dt;
    return unit.stunRecoverDuration <= 0.0f;
}

// Undoes what the start changed. Setting lastShot to now makes the unit count as having just fired
// when it recovers.
void StunAction::OnActionEnd(AiUnitCore& unit, BrainContext& context) {
    context.patrolTime = AfterStunPatrol;
    unit.lastShot = Engine::Time::time();
    // Same rigidbody condition as in the start, where the agent was switched off.
    if (RigidbodyOf(unit) != nullptr)
        if (Engine::NavMeshAgent* agent = unit.agent.Get())
            agent->SetEnabled(true);
    // A unit killed during the stun keeps its stun pose and free hands.
    if (unit.Health() > 0.0) {
        if (Engine::HandIK* ik = unit.weaponIK.Get())
            ik->useIK = !unit.inDeath;
        SetAnimatorBool(unit, "inStun", false);
    }
}

// A reload already under way goes on instead of being started again.
void ReloadAction::OnActionStart(Core::GameContext&, AiUnitCore& unit, BrainContext&) {
    if (!unit.isReload)
        unit.StartReload();
}

// The timer is read again after EndReload, so the result depends on the value EndReload leaves in
// it.
bool ReloadAction::Run(Core::GameContext&, AiUnitCore& unit, BrainContext&, float dt) {
    unit.timer -= dt;
    if (unit.timer <= 0.0f)
        unit.EndReload();
    return unit.timer <= 0.0f;
}

// Turns before asking whether it can attack, so the unit keeps tracking its target between shots.
bool ShootAction::Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) {
    TurnToward(unit, context.closestEnemyPosition, dt * 10.0f, true);
    if (!CanAttack(unit))
        return false;
    // Renewed before the angle test, so a unit still turning towards its target stays aggressive.
    unit.UpdateAggressionTime();
    Engine::Vector3 toTarget = context.closestEnemyPosition - unit.Position();
    // Height is dropped from both vectors; only the heading counts against the limit.
    toTarget.y = 0.0f;
    Engine::Vector3 forward = BodyForward(unit);
    forward.y = 0.0f;
    const float limit = unit.Weapon.melee ? SwingAngle : ShotAngle;
    if (AngleBetween(toTarget, forward) >= limit)
        return false;
    // The target may be gone while its last position is still known. Then nothing is fired, but
    // lastShot is stamped as if it had been.
    if (Character::UnitCore* target = context.closestEnemy.Get())
        FireAt(ctx, unit, *target);
    else
        unit.lastShot = Engine::Time::time();
    return true;
}

bool AimAction::Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext&, float dt) {
    // Nobody to aim at while the player is dead or driving.
    Character::CharacterCore* player = FirstPlayer(ctx);
    if (player == nullptr)
        return true;
    const Engine::Vector3 target = player->Position();
    TurnToward(unit, target, dt * 20.0f, false);
    // Measured in three dimensions, so height counts too: with a radius of 10, a player 12 m away
    // ends the action.
    return unit.awareRadius < glm::length(unit.Position() - target);
}

void MoveAction::OnActionStart(Core::GameContext&, AiUnitCore& unit, BrainContext&) {
    SetRunning(unit, true);
}

// Sets no path itself: the path and targetPos must already be in place, as
// CompanionMoveToEnemySolver::Apply leaves them.
bool MoveAction::Run(Core::GameContext&, AiUnitCore& unit, BrainContext& context, float dt) {
    if (Arrived(unit))
        return true;
    TurnToward(unit, context.targetPos, dt * 10.0f, true);
    return false;
}

void MoveAction::OnActionEnd(AiUnitCore& unit, BrainContext&) {
    SetRunning(unit, false);
}

void ChasePlayerAction::OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext&) {
    SetRunning(unit, true);
    Record(ctx, EnemyEvent::Chase, unit);
}

// Keeps re-aiming the path at the player until the unit is within the agent's stopping distance.
// Off the mesh it only waits.
bool ChasePlayerAction::Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) {
    if (!OnMesh(unit))
        return false;
    Character::CharacterCore* player = FirstPlayer(ctx);
    // The unit stands still but the chase isn't finished; a later successful SetDestination sets
    // it running again.
    if (player == nullptr) {
        SetRunning(unit, false);
        return false;
    }
    Engine::NavMeshAgent& agent = *unit.agent.Get();
    // No new destination while a path is being worked out, as asking on every run could keep
    // restarting the search.
    if (!agent.pathPending()) {
        context.targetPos = player->Position();
        if (agent.SetDestination(context.targetPos))
            SetRunning(unit, true);
    }
    // Checked again because the SetDestination above may have started a search, and until it ends
    // the remaining distance doesn't describe the new path.
    if (!agent.pathPending() && agent.hasPath() && agent.remainingDistance() <= agent.stoppingDistance) {
        SetRunning(unit, false);
        return true;
    }
    TurnToward(unit, context.targetPos, dt * 10.0f, true);
    return false;
}

void ChasePlayerAction::OnActionEnd(AiUnitCore& unit, BrainContext&) {
    SetRunning(unit, false);
    ClearPath(unit);
}

// A unit that isn't an EnemyCore has no spawn area, so the point is picked with a size of zero
// around its spawn point.
void PatrolBoundsAction::OnActionStart(Core::GameContext&, AiUnitCore& unit, BrainContext& context) {
    const auto* enemy = dynamic_cast<const Enemies::EnemyCore*>(&unit);
    const Engine::Vector3 size = enemy != nullptr ? enemy->spawnSize : Engine::Vector3(0.0f);
    context.targetPos = GetFreePoint(unit.spawnPoint, size);
    if (OnMesh(unit)) {
        ClearPath(unit);
        PathTo(unit, context.targetPos);
    }
    SetRunning(unit, true);
}

bool PatrolBoundsAction::Run(Core::GameContext&, AiUnitCore& unit, BrainContext& context, float dt) {
    if (!OnMesh(unit))
        return false;
    const Engine::NavMeshAgent& agent = *unit.agent.Get();
    // The distance is looked at only once the path is ready, or the patrol could end before it
    // began.
    if (!agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance) {
        // Reset on arrival only; a patrol that is broken off leaves patrolTime alone.
        context.patrolTime = 0.0f;
        SetRunning(unit, false);
        return true;
    }
    TurnToward(unit, context.targetPos, dt * 20.0f, true);
    return false;
}

void PatrolBoundsAction::OnActionEnd(AiUnitCore& unit, BrainContext& context) {
    SetRunning(unit, false);
    ClearPath(unit);
    // Also set when the patrol is broken off. IdleAction::Run counts these 3 to 5 seconds down.
    context.idleTime = Engine::Random::Global().Range(3.0f, 5.0f);
}

void IdleAction::OnActionStart(Core::GameContext&, AiUnitCore& unit, BrainContext&) {
    SetRunning(unit, false);
}

bool IdleAction::Run(Core::GameContext&, AiUnitCore& unit, BrainContext& context, float dt) {
    // Only an aggressive unit turns while idling; a calm one keeps its heading.
    if (unit.Aggressive())
        TurnToward(unit, context.closestEnemyPosition, dt * 10.0f, true);
    context.idleTime -= dt;
    return context.idleTime <= 0.0f;
}

void IdleAction::OnActionEnd(AiUnitCore&, BrainContext& context) {
    context.patrolTime = AfterStunPatrol;
}

void PlayAnimationAction::ReadData(const Engine::AssetNode& node) {
    animation = node.OptionalString("animation").value_or("");
}

// The timer works as a latch: the trigger fires only when it is exactly 0, and setting it to the
// largest float blocks later starts until something resets it.
void PlayAnimationAction::OnActionStart(Core::GameContext&, AiUnitCore& unit, BrainContext&) {
    if (unit.timer != 0.0f)
        return;
    unit.timer = std::numeric_limits<float>::max();
    FireTrigger(unit, animation);
}

// Without a duration in the data, the value already set stays.
void DeathAction::ReadData(const Engine::AssetNode& node) {
    duration = node.OptionalFloat("duration").value_or(duration);
}

void DeathAction::OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) {
    // Keeps a second start from counting and announcing the same kill twice.
    if (unit.inDeath)
        return;
    unit.inDeath = true;
    unit.timer = duration;
    // Stays false while the body lies there; Run sets it when the time is up.
    context.dead = false;
    SetRunning(unit, false);
    ClearPath(unit);
    // The body lies on for a while, and without this it would still block and be hit.
    if (unit.col != nullptr)
        unit.col->SetEnabled(false);
    // Units that aren't enemies stop here: they lie down, but no kill, timeline entry or
    // announcement follows.
    auto* enemy = dynamic_cast<Enemies::EnemyCore*>(&unit);
    if (enemy == nullptr)
        return;
    // An enemy from another kind of spawn isn't counted as a kill, yet its death is still recorded
    // and announced below.
    if (auto* spawner = dynamic_cast<Enemies::EnemySpawnModel*>(enemy->spawn)) {
        const Inventory::CheatVariables& cheats = Inventory::CheatVariables::Current();
        // The removal time includes the cheat offsets in seconds and days, so it follows the
        // shifted game clock.
        spawner->RemoveUnit(Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow(), cheats.addSeconds,
                                                               cheats.addDays));
        spawner->IncrementKills();
    }
    Record(ctx, EnemyEvent::Died, unit);
    Enemies::AnnounceEnemyDeath(ctx, *enemy);
}

// With the default 2 s and a dt of 0.5, the fourth run brings the timer to 0 and ends the action.
bool DeathAction::Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) {
    unit.timer -= dt;
    if (unit.timer > 0.0f)
        return false;
    context.dead = true;
    // Comes last on purpose: the command destroys the enemy, so unit must not be used after it.
    if (auto* enemy = dynamic_cast<Enemies::EnemyCore*>(&unit))
        Core::ExecuteImmediate(ctx, Enemies::DestroyEnemyCommand{{}, enemy});
    return true;
}

}  // namespace Orvane::Features::AiBehaviour
