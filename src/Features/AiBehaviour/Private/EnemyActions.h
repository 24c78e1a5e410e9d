#pragma once

#include <string>

#include "Features/AI/AiBrain.h"

namespace Orvane::Features::AiBehaviour {

using AI::AiUnitCore;
using AI::BaseAction;
using AI::BrainContext;

class StunAction final : public BaseAction {
public:
    void OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) override;
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
    void OnActionEnd(AiUnitCore& unit, BrainContext& context) override;
};

class ReloadAction final : public BaseAction {
public:
    void OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) override;
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
};

// Turns to the target and fires once it faces it (10 degrees; 25 for a melee swing).
class ShootAction final : public BaseAction {
public:
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
};

// Looks at the player; done once the player is out of its awareness, or gone.
class AimAction final : public BaseAction {
public:
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
};

class MoveAction final : public BaseAction {
public:
    void OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) override;
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
    void OnActionEnd(AiUnitCore& unit, BrainContext& context) override;
};

class ChasePlayerAction final : public BaseAction {
public:
    void OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) override;
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
    void OnActionEnd(AiUnitCore& unit, BrainContext& context) override;
};

// Walks to a random point of its spawn area, then idles a few seconds.
class PatrolBoundsAction final : public BaseAction {
public:
    void OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) override;
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
    void OnActionEnd(AiUnitCore& unit, BrainContext& context) override;
};

class IdleAction final : public BaseAction {
public:
    void OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) override;
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
    void OnActionEnd(AiUnitCore& unit, BrainContext& context) override;
};

class IdlePropAction final : public BaseAction {
public:
    bool Run(Core::GameContext&, AiUnitCore&, BrainContext&, float) override { return false; }
};

class PlayAnimationAction final : public BaseAction {
public:
    std::string animation;
    void ReadData(const Engine::AssetNode& node);
    void OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) override;
    bool Run(Core::GameContext&, AiUnitCore&, BrainContext&, float) override { return true; }
};

// A killed enemy: the kill is counted and announced at once, the body lies for `duration` seconds and
// then leaves the world.
class DeathAction final : public BaseAction {
public:
    float duration = 2.0f;
    void ReadData(const Engine::AssetNode& node);
    void OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) override;
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
};

}  // namespace Orvane::Features::AiBehaviour
