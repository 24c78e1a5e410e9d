#pragma once

#include "Features/AI/AiBrain.h"

namespace Orvane::Features::AiBehaviour {

using AI::AiUnitCore;
using AI::BaseAction;
using AI::BaseActionSolver;
using AI::BrainContext;

// Goes for the best attack point once an enemy is within its awareness.
class CompanionMoveToEnemySolver final : public BaseActionSolver {
public:
    void Init(Core::GameContext& ctx) override { ctx_ = &ctx; }
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
    void Apply(AiUnitCore& unit, BrainContext& context) override;

private:
    Core::GameContext* ctx_ = nullptr;
};

// Follows while the player moves, and a second after.
class FollowSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

// Shoots what the standing player targets.
class CompanionShootSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

class CompanionIdleSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

// Keeps near the player's smoothed, leading position, warping back when left far behind.
class CompanionFollowAction final : public BaseAction {
public:
    static constexpr float WarpDistanceSqr = 150.0f;
    static constexpr float WarpRadius = 2.5f;

    void OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) override;
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
    void OnActionEnd(AiUnitCore& unit, BrainContext& context) override;
};

class CompanionShootAction final : public BaseAction {
public:
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
};

class CompanionIdleAction final : public BaseAction {
public:
    void OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) override;
    bool Run(Core::GameContext&, AiUnitCore&, BrainContext&, float) override { return false; }
};

}  // namespace Orvane::Features::AiBehaviour
