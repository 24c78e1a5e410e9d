/*
 * Decides what a companion does beside the player and carries it out. The solvers rate the options
 * from the player's movement and target and from the unit's readiness to attack; the actions then
 * move, turn and fire. They share the BrainContext: FollowSolver refills idleTime and
 * CompanionFollowAction runs it down, while targetPos holds the chosen destination. Both the
 * attack and the follow choice refill unit.points with candidates and keep the best one, each with
 * its own scoring.
 */
#include "Features/AiBehaviour/Private/CompanionAI.h"

#include <algorithm>
#include <cmath>

#include "Core/Context/GameContext.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Random.h"
#include "Engine/Scene/Transform.h"
#include "Features/AI/Companions.h"
#include "Features/AiBehaviour/Private/Steering.h"
#include "Features/AiBehaviour/Private/WeaponSeam.h"
#include "Features/Character/AiUnitCore.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Views/WeaponView.h"

namespace Orvane::Features::AiBehaviour {

namespace {
// Degrees between the body's facing and the target below which a companion fires.
constexpr float CompanionShotAngle = 5.0f;
// Squared distance, so about 0.71 m: a chosen point nearer than this isn't worth a new path.
constexpr float MoveAgainSqr = 0.5f;

// True implies a non-null agent with a velocity above zero. CompanionFollowAction::Run depends on
// both when it normalizes that velocity.
bool Moving(const Character::CharacterCore& player) {
    const Engine::NavMeshAgent* agent = player.agent.Get();
    if (agent == nullptr)
        return false;
    const Engine::Vector3 v = agent->velocity();
    return glm::dot(v, v) > 1e-10f;
}

float Horizontal(const Engine::Vector3& a, const Engine::Vector3& b) {
    return std::sqrt(HorizontalSqr(a, b));
}

// Lower is better: near the enemy, out of the other companions' fire.
Engine::Vector3 BestAttackPoint(Core::GameContext& ctx, AiUnitCore& unit, const Engine::Vector3& enemy) {
    // Refills unit.points, which are then read by index; the final return needs at least one of
    // them.
    FillPoints(unit, static_cast<float>(unit.shootingDistance) - 2.0f);
    const float s = static_cast<float>(unit.shootingDistance * unit.shootingDistance);
    const Core::Bin<Character::AiUnitCore*>& others = AI::Companions(ctx);
    std::size_t best = 0;
    float bestCost = 0.0f;
    for (std::size_t i = 0; i < unit.points.size(); ++i) {
        // The cost is the squared distance to the enemy plus a penalty for each other companion
        // closer than the shooting distance. With a shooting distance of 8, a point 5 m from the
        // enemy and 3 m from a companion costs 25 + (64 - 9) = 80; one 7 m from the enemy with the
        // companion 9 m off costs 49 and wins.
        float cost = HorizontalSqr(unit.points[i], enemy);
        for (int32_t c = 0; c < others.elems.length; ++c)
            if (others.elems.data[c] != &unit)
                cost += s - std::min(s, HorizontalSqr(unit.points[i], others.elems.data[c]->position));
        if (i == 0 || cost < bestCost) {
            best = i;
            bestCost = cost;
        }
    }
    return unit.points[best];
}
}  // namespace

float CompanionMoveToEnemySolver::Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext&) {
    // Only the radius is squared, so closestEnemyDistance is read as a squared distance: a radius
    // of 10 accepts values up to 100. The score of 100 stands far above the 1 the other companion
    // solvers give.
    return unit.awareRadius * unit.awareRadius >= context.closestEnemyDistance ? 100.0f : 0.0f;
}

// Uses the context kept by Init, as Apply isn't handed one; Init therefore has to run first.
void CompanionMoveToEnemySolver::Apply(AiUnitCore& unit, BrainContext& context) {
    context.targetPos = BestAttackPoint(*ctx_, unit, context.closestEnemyPosition);
    PathTo(unit, context.targetPos);
}

// Movement sets idleTime to 1, and CompanionFollowAction::Run subtracts dt from it. The score thus
// stays 1 for about a second of following after the player stops.
float FollowSolver::Solve(AiUnitCore&, BrainContext& context, Core::GameContext& ctx) {
    const Character::CharacterCore* player = FirstPlayer(ctx);
    if (player == nullptr)
        return 0.0f;
    const bool moving = Moving(*player);
    if (moving)
        context.idleTime = 1.0f;
    return moving || context.idleTime > 0.0f ? 1.0f : 0.0f;
}

// Needs everything at once: a player with a target, standing still, and a unit able to attack.
float CompanionShootSolver::Solve(AiUnitCore& unit, BrainContext&, Core::GameContext& ctx) {
    const Character::CharacterCore* player = FirstPlayer(ctx);
    return player != nullptr && player->hasTarget && !Moving(*player) && CanAttack(unit) ? 1.0f : 0.0f;
}

float CompanionIdleSolver::Solve(AiUnitCore& unit, BrainContext&, Core::GameContext& ctx) {
    const Character::CharacterCore* player = FirstPlayer(ctx);
    if (player == nullptr)
        return 0.0f;
    const Engine::NavMeshAgent* agent = unit.agent.Get();
    // Counts as planning only when the agent has a path and is still waiting for one; a unit
    // without an agent never does.
    const bool planning = agent != nullptr && agent->hasPath() && agent->pathPending();
    return !planning && !player->hasTarget && !CanAttack(unit) ? 1.0f : 0.0f;
}

void CompanionFollowAction::OnActionStart(Core::GameContext&, AiUnitCore& unit, BrainContext&) {
    SetRunning(unit, true);
}

// Never returns true: the action doesn't report itself finished, even after a warp or on arrival.
bool CompanionFollowAction::Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) {
    const Core::Bin<Character::CharacterCore*>& players = ctx.GetBin<Character::CharacterCore*>();
    for (int32_t p = 0; p < players.elems.length; ++p) {
        Character::CharacterCore& player = *players.elems.data[p];
        context.idleTime -= dt;
        const Engine::Vector3 at = player.Position();
        // 150 is a squared distance, about 12.2 m. Beyond it the companion jumps to a random spot
        // on a circle of 2.5 m around the player.
        if (HorizontalSqr(at, unit.position) > WarpDistanceSqr) {
            const float theta = glm::radians(Engine::Random::Global().Range(0.0f, 360.0f));
            const Engine::Vector3 to = at + Engine::Vector3(std::sin(theta), 0.0f, std::cos(theta)) * WarpRadius;
            if (Engine::NavMeshAgent* agent = unit.agent.Get())
                agent->Warp(to);
            else
                unit.Transform().SetPosition(to);
            // The distance checks here read unit.position, so it has to follow the jump at once.
            unit.position = to;
            return false;
        }
        // Aims 3 m ahead of a moving player. A standing one gets no lead, which also avoids
        // normalizing a zero vector.
        Engine::Vector3 lead(0.0f);
        if (Moving(player))
            lead = 3.0f * glm::normalize(player.agent.Get()->velocity());
        // Each call closes 5% of the gap, so a point 10 m off is 9.5 m off after one call. This
        // keeps the goal from jumping when the player turns sharply.
        unit.smoothTargetPoint = 0.95f * unit.smoothTargetPoint + 0.05f * (at + lead);
        FillPoints(unit, static_cast<float>(unit.shootingDistance) - 2.0f);
        const float s = static_cast<float>(unit.shootingDistance);
        const Character::UnitCore* target = player.hasTarget ? player.closestEnemy.Get() : nullptr;
        const Core::Bin<Character::AiUnitCore*>& others = AI::Companions(ctx);
        std::size_t best = 0;
        float bestScore = 0.0f;
        for (std::size_t i = 0; i < unit.points.size(); ++i) {
            const Engine::Vector3& q = unit.points[i];
            float score = 0.0f;
            // Higher is better here. Points within s - 1 of the target tie, and each metre further
            // costs 25: with s = 10, a point at 8 m scores -225 and one at 12 m scores -300. This
            // outweighs the spacing terms below.
            if (target != nullptr)
                score += -25.0f * std::max(s - 1.0f, Horizontal(q, target->Position()));
            // Rewards room around the player up to 2.5 m: -5 on top of the player, -2.5 from there
            // outwards.
            score += std::clamp(Horizontal(q, at), 0.0f, 2.5f) - 5.0f;
            // Same idea between companions, levelling off at 2 m: -3 when they overlap, -1 when
            // clear.
            for (int32_t c = 0; c < others.elems.length; ++c)
                if (others.elems.data[c] != &unit)
                    score += std::clamp(Horizontal(q, others.elems.data[c]->position), 0.0f, 2.0f) - 3.0f;
            // The pull towards the smoothed point grows with the square: 3 m away costs about 3, 6
            // m about 12.
            score += -0.33f * HorizontalSqr(q, unit.smoothTargetPoint);
            if (i == 0 || score > bestScore) {
                best = i;
                bestScore = score;
            }
        }
        context.targetPos = unit.points[best];
        if (HorizontalSqr(context.targetPos, unit.position) > MoveAgainSqr) {
            PathTo(unit, context.targetPos);
            TurnToward(unit, context.targetPos, dt * 20.0f, true);
        }
    }
    return false;
}

// Drops the path too, so the unit doesn't keep walking to the last follow point.
void CompanionFollowAction::OnActionEnd(AiUnitCore& unit, BrainContext&) {
    SetRunning(unit, false);
    if (Engine::NavMeshAgent* agent = unit.agent.Get(); agent != nullptr && agent->isOnNavMesh())
        agent->ResetPath();
}

// Returns false only while the unit can't attack. With no target, while still turning, and after a
// shot it returns true.
bool CompanionShootAction::Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext&, float dt) {
    if (!CanAttack(unit))
        return false;
    Character::CharacterCore* player = FirstPlayer(ctx);
    Character::UnitCore* target = player != nullptr ? player->closestEnemy.Get() : nullptr;
    if (target == nullptr)
        return true;
    TurnToward(unit, target->Position(), dt * 10.0f, true);
    // Set before the angle test, so it is refreshed while the companion is still turning.
    if (Views::WeaponView* weapon = unit.weaponView.Get())
        weapon->sprayAppearTime = 1.5f;
    // Both vectors are flattened, so a target higher or lower than the unit doesn't use up the 5
    // degrees.
    Engine::Vector3 toTarget = target->Position() - unit.Position();
    toTarget.y = 0.0f;
    Engine::Vector3 forward = BodyForward(unit);
    forward.y = 0.0f;
    if (AngleBetween(toTarget, forward) >= CompanionShotAngle)
        return true;
    FireAt(ctx, unit, *target);
    return true;
}

// The action's Run does nothing, so ending the running state is its whole effect.
void CompanionIdleAction::OnActionStart(Core::GameContext&, AiUnitCore& unit, BrainContext&) {
    SetRunning(unit, false);
}

}  // namespace Orvane::Features::AiBehaviour
