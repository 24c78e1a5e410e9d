/*
 * Turns the state of a unit and its context into scores, from which the brain picks an action.
 * Solve isn't a pure query: some versions also set targetPos, awared, closestEnemyPosition or
 * currentPoint, even if another solver wins in the end. An Apply sends the unit off through
 * PathTo. Distances are compared squared, and the solvers that override Init need it before Apply,
 * which uses the stored context unchecked.
 */
#include "Features/AiBehaviour/Private/EnemySolvers.h"

#include <algorithm>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/AI/ObstacleCore.h"
#include "Features/AiBehaviour/Private/Steering.h"
#include "Features/AiBehaviour/Private/WeaponSeam.h"
#include "Features/Character/AiUnitCore.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCommands.h"
#include "Features/Enemies/EnemyCore.h"

namespace Orvane::Features::AiBehaviour {

namespace {
float Score(bool condition, float score) {
    return condition ? score : 0.0f;
}
constexpr float CoverDistance = 5.0f;
// Rays between units run at chest height, where their colliders are widest.
const Engine::Vector3 Chest{0.0f, 0.9f, 0.0f};

bool HasPath(const AiUnitCore& unit) {
    const Engine::NavMeshAgent* agent = unit.agent.Get();
    return agent != nullptr && agent->hasPath();
}

bool PathPending(const AiUnitCore& unit) {
    const Engine::NavMeshAgent* agent = unit.agent.Get();
    return agent != nullptr && agent->pathPending();
}
}  // namespace

// An AttackRange of 10 with a multiplier of 1.5 gives 225 while aggressive and 100 while calm,
// ready to compare with the squared distances in the context.
float ReachSqr(const AiUnitCore& unit) {
    const double r = unit.AttackRange() * (unit.Aggressive() ? unit.chaseShootingDistanceMult : 1.0f);
    return static_cast<float>(r * r);
}

float StunSolver::Solve(AiUnitCore& unit, BrainContext&, Core::GameContext&) {
    // The health test matters because 999 would otherwise beat DeathSolver's 100 and keep a dead
    // unit stunned.
    return Score(IsStunned(unit) && unit.Health() > 0.0, 999.0f);
}

float ReloadSolver::Solve(AiUnitCore& unit, BrainContext&, Core::GameContext&) {
    // An Ammunition stat of -1 turns this test off, so such a unit isn't sent to reload at 0
    // bullets.
    const bool empty =
        unit.bullets <= 0 && static_cast<int32_t>(unit.GetStatValueSafe(Core::StatType::Ammunition)) != -1;
    return Score(empty || unit.isReload, 200.0f);
}

float DeathSolver::Solve(AiUnitCore& unit, BrainContext&, Core::GameContext&) {
    return Score(unit.Health() <= 0.0, 100.0f);
}

float AwareOfPlayerSolver::Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext&) {
    // Once set, nothing here clears the flag, so the score stays 100 after the player leaves the
    // radius.
    if (!context.awared && unit.awareRadius * unit.awareRadius >= context.closestEnemyDistance)
        context.awared = true;
    return Score(context.awared, 100.0f);
}

float FindBestPositionSolver::Solve(AiUnitCore& unit, BrainContext&, Core::GameContext& ctx) {
    return Score(FirstPlayer(ctx) != nullptr && unit.Aggressive(), 100.0f);
}

Engine::Vector3 BestFieldPoint(Core::GameContext& ctx, AiUnitCore& unit, const Engine::Vector3& player) {
    FillPoints(unit, static_cast<float>(unit.AttackRange()));
    const float s = static_cast<float>(unit.shootingDistance * unit.shootingDistance);
    const Core::Bin<Enemies::EnemyCore*>& enemies = ctx.GetBin<Enemies::EnemyCore*>();
    std::size_t best = 0;
    float bestCost = 0.0f;
    for (std::size_t i = 0; i < unit.points.size(); ++i) {
        const Engine::Vector3& p = unit.points[i];
        const float toPlayer = HorizontalSqr(p, player);
        // With a shooting distance of 10, s is 100. A point at squared distance 64 costs 64 + 36 =
        // 100 and one at 144 costs 144, so points inside the radius rank the same and farther ones
        // worse. An enemy at squared distance 30 from the point adds 70, one beyond 100 adds
        // nothing.
        float cost = toPlayer + (s - std::min(s, toPlayer));
        for (int32_t e = 0; e < enemies.elems.length; ++e)
            cost += s - std::min(s, HorizontalSqr(p, enemies.elems.data[e]->position));
        if (i == 0 || cost < bestCost) {
            best = i;
            bestCost = cost;
        }
    }
    // Needs at least one point: if FillPoints left none, index 0 would be out of range.
    return unit.points[best];
}

void FindBestPositionSolver::Apply(AiUnitCore& unit, BrainContext& context) {
    Character::CharacterCore* player = FirstPlayer(*ctx_);
    if (player == nullptr)
        return;
    context.targetPos = BestFieldPoint(*ctx_, unit, player->Position());
    PathTo(unit, context.targetPos);
}

float AttackClosestNPCSolver::Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext&) {
    const float r = ReachSqr(unit);
    const bool ok = !IsStunned(unit) && context.closestNpcDistance < r && r < context.closestEnemyDistance;
    // Readers of closestEnemyPosition now get the NPC's place, while closestEnemyDistance still
    // belongs to the player.
    if (ok)
        context.closestEnemyPosition = context.closestNpcPosition;
    return Score(ok, 53.0f);
}

float MoveToClosestNPCSolver::Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext&) {
    const bool ok = !IsStunned(unit) && ReachSqr(unit) > context.closestEnemyDistance &&
                    context.closestEnemyDistance < context.closestNpcDistance;
    if (ok)
        context.targetPos = context.closestNpcPosition;
    return Score(ok, 52.0f);
}

void MoveToClosestNPCSolver::Apply(AiUnitCore& unit, BrainContext& context) {
    if (!(HasPath(unit) && PathPending(unit)))
        PathTo(unit, context.closestNpcPosition);
}

float PatrolSolver::Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext&) {
    if (HasPath(unit))
        return 51.0f;
    // No path left and the brain is in another state: step to the next point and bid to enter.
    // Once in this state, a finished path scores 0, so other solvers get their turn.
    if (context.state != targetState) {
        ++unit.currentPoint;
        return 51.0f;
    }
    return 0.0f;
}

void PatrolSolver::Apply(AiUnitCore& unit, BrainContext& context) {
    // Set before the early return, so a unit without a route gets patrol time too, which
    // PatrolBoundsSolver scores.
    context.patrolTime = 3.0f;
    const auto* enemy = dynamic_cast<const Enemies::EnemyCore*>(&unit);
    if (enemy == nullptr || enemy->patrolData == nullptr || enemy->patrolData->points.empty())
        return;
    const auto& points = enemy->patrolData->points;
    const auto count = static_cast<int32_t>(points.size());
    // currentPoint isn't wrapped where it is raised, so the double modulo does it here, negatives
    // included: with 4 points, 5 gives 1 and -1 gives 3.
    context.targetPos = points[static_cast<std::size_t>(((unit.currentPoint % count) + count) % count)];
    PathTo(unit, context.targetPos);
}

float StationarySolver::Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext&) {
    return Score(HorizontalSqr(context.targetPos, unit.Position()) > 2.0f, 51.0f);
}

Engine::Vector3 CoverPoint(const Engine::Vector3& obstacle, const Engine::Vector3& player) {
    Engine::Vector3 v = obstacle - player;
    const float length = glm::length(v);
    // With the player at the origin and the obstacle at (3, 0, 4), v becomes (0.6, 0, 0.8) and the
    // cover point (6, 0, 8). If both share one spot, the division by zero is avoided and the
    // result is the obstacle's own x and z.
    v = length > 1e-5f ? v / length : Engine::Vector3(0.0f);
    return {obstacle.x + CoverDistance * v.x, 0.0f, obstacle.z + CoverDistance * v.z};
}

float HideSolver::Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) {
    // Without a player (dead, in a car) or cover there is nothing to hide from or behind.
    Character::CharacterCore* player = FirstPlayer(ctx);
    const Core::Bin<AI::ObstacleCore*>& obstacles = ctx.GetBin<AI::ObstacleCore*>();
    if (player == nullptr || obstacles.elems.length == 0)
        return 0.0f;
    const Engine::Vector3 from = unit.position + Chest;
    const Engine::Vector3 to = player->Position() + Chest;
    const Engine::Vector3 direction = to - from;
    if (glm::dot(direction, direction) <= 1e-10f)
        return 0.0f;
    Engine::RaycastHit hit;
    // The ray runs one unit past the player's position and covers all layers. The hit has to be
    // the player's own object; a wall in between means the unit is already out of sight and scores
    // 0.
    const bool sees = Engine::Physics::Raycast(from, direction, hit, glm::length(direction) + 1.0f,
                                               Engine::LayerMask{~0}) &&
                      hit.collider != nullptr && &hit.collider->gameObject() == &player->gameObject();
    if (!sees)
        return 0.0f;
    context.targetPos = CoverPoint(obstacles.elems.data[0]->transform().position(), player->Position());
    return 50.0f;
}

void HideSolver::Apply(AiUnitCore& unit, BrainContext& context) {
    Character::CharacterCore* player = FirstPlayer(*ctx_);
    const Core::Bin<AI::ObstacleCore*>& obstacles = ctx_->GetBin<AI::ObstacleCore*>();
    if (player == nullptr || obstacles.elems.length == 0)
        return;
    context.targetPos = CoverPoint(obstacles.elems.data[0]->transform().position(), player->Position());
    PathTo(unit, context.targetPos);
}

float MoveSolver::Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext&) {
    // The && binds first: a path alone is enough for 50, otherwise state 0 with a spent timer is
    // needed. The 1 keeps this solver as a fallback above those that score 0.
    return (context.state == 0 && unit.timer <= 0.0f) || HasPath(unit) ? 50.0f : 1.0f;
}

float ChasePlayerSolver::Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext&) {
    // Same reach as ReachSqr gives an aggressive unit, so with 225 a player at squared distance
    // 256 is chased and one at 196 is left to ShootSolver.
    const double reach = unit.AttackRange() * unit.chaseShootingDistanceMult;
    return Score(unit.Health() > 0.0 && unit.AggressionTime() > 0.0f &&
                     static_cast<float>(reach * reach) < context.closestEnemyDistance,
                 1.0f);
}

float ShootSolver::Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext&) {
    return Score(!IsStunned(unit) && unit.Health() > 0.0 && unit.Aggressive() && CanAttack(unit) &&
                     ReachSqr(unit) > context.closestEnemyDistance,
                 1.0f);
}

float IdleSolver::Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext&) {
    const bool resting = context.idleTime > 0.0f && unit.AggressionTime() <= 0.0f && unit.Health() > 0.0 &&
                         HorizontalSqr(unit.position, context.spawnPos) < HomeRadiusSqr;
    // Without the chase multiplier: a player at squared distance 144 is outside a range of 10, so
    // the unit isn't held waiting there even if the widened reach covers it.
    const double range = unit.AttackRange();
    const bool waiting =
        !CanAttack(unit) && unit.Aggressive() && static_cast<float>(range * range) > context.closestEnemyDistance;
    return Score(resting || waiting, 1.0f);
}

float PatrolBoundsSolver::Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext&) {
    return Score(context.patrolTime > 0.0f && unit.AggressionTime() <= 0.0f && unit.Health() > 0.0, 1.0f);
}

float IdlePropSolver::Solve(AiUnitCore& unit, BrainContext&, Core::GameContext&) {
    return Score(unit.Health() > 0.0, 1.0f);
}

}  // namespace Orvane::Features::AiBehaviour
