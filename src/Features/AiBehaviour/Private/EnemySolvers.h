#pragma once

#include "Features/AI/AiBrain.h"

namespace Orvane::Features::AiBehaviour {

using AI::AiUnitCore;
using AI::BaseActionSolver;
using AI::BrainContext;

// Scores are fixed; brains order their solvers around them (ties go to the earlier one).

class StunSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

class ReloadSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

class DeathSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

class AwareOfPlayerSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

// Wins while the group hunts the player: it spreads the enemies at about their shooting distance.
class FindBestPositionSolver final : public BaseActionSolver {
public:
    void Init(Core::GameContext& ctx) override { ctx_ = &ctx; }
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
    void Apply(AiUnitCore& unit, BrainContext& context) override;

private:
    Core::GameContext* ctx_ = nullptr;
};

class AttackClosestNPCSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

class MoveToClosestNPCSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
    void Apply(AiUnitCore& unit, BrainContext& context) override;
};

class PatrolSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
    void Apply(AiUnitCore& unit, BrainContext& context) override;
};

class StationarySolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

// Sends the unit behind the first obstacle as seen from the player.
class HideSolver final : public BaseActionSolver {
public:
    void Init(Core::GameContext& ctx) override { ctx_ = &ctx; }
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
    void Apply(AiUnitCore& unit, BrainContext& context) override;

private:
    Core::GameContext* ctx_ = nullptr;
};

class MoveSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

class ChasePlayerSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

class ShootSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

class IdleSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

class PatrolBoundsSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

class IdlePropSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

class SeekSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore&, BrainContext&, Core::GameContext&) override { return 0.0f; }
};

// The squared attack reach r²: AttackRange, widened by the chase multiplier while aggressive.
float ReachSqr(const AiUnitCore& unit);

// Where to hide: five metres behind `obstacle` as seen from `player`, on the ground.
Engine::Vector3 CoverPoint(const Engine::Vector3& obstacle, const Engine::Vector3& player);

// The cheapest of the unit's 16 points: max(d², S) to the player plus crowding by the enemies within
// their shooting radius; point 0 (staying) wins ties.
Engine::Vector3 BestFieldPoint(Core::GameContext& ctx, AiUnitCore& unit, const Engine::Vector3& player);

}  // namespace Orvane::Features::AiBehaviour
