#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Utils/IntHashMap.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class AssetNode;
}
namespace Orvane::Features::Character {
class AiUnitCore;
class UnitCore;
}  // namespace Orvane::Features::Character

namespace Orvane::Features::AI {

using Character::AiUnitCore;

// What a brain knows of one of its units. Distances are squared and horizontal (x, z).
struct BrainContext {
    // Index of the running action; -1 for none.
    int32_t state = -1;
    int32_t id = 0;
    Engine::Vector3 lastKnownPosition{0.0f};
    Engine::Vector3 closestEnemyPosition{0.0f};
    Engine::Vector3 closestNpcPosition{0.0f};
    float closestEnemyDistance = 0.0f;
    float closestNpcDistance = 0.0f;
    // The unit has noticed the player; it never forgets.
    bool awared = false;
    Engine::Vector3 targetPos{0.0f};
    // Health at the end of the last sensor pass: a drop since then is a hit.
    double health = 0.0;
    Engine::Handle<Character::UnitCore> closestEnemy;
    bool hasHpBar = false;
    bool onMap = false;
    Engine::Vector3 spawnPos{0.0f};
    float idleTime = 0.0f;
    float patrolTime = 0.0f;
    bool dead = false;
    bool animated = false;
    bool recruited = false;
};

// A state change chosen by the scoring, carried out once every unit of the brain is scored.
struct ChangeState {
    int32_t oldState = -1;
    int32_t newState = -1;
    int32_t unitId = 0;
    int32_t ctxIdx = 0;
};

// Fills the contexts that solvers and actions read.
class BaseSensor {
public:
    virtual ~BaseSensor() = default;
    virtual void Init(Core::GameContext& ctx) = 0;
    virtual void Process(AiUnitCore& unit, BrainContext& context, float dt) = 0;
};

// Scores one transition into the action `targetState`; the best score of a unit wins each frame.
class BaseActionSolver {
public:
    virtual ~BaseActionSolver() = default;
    int32_t targetState = 0;

    virtual float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) = 0;
    // Runs every frame the solver wins.
    virtual void Apply(AiUnitCore&, BrainContext&) {}
    virtual void Init(Core::GameContext&) {}

    void ReadData(const Engine::AssetNode& node);
};

// One state of a unit. Its per-unit data lives in the unit and its context: one action serves every
// unit of its brain.
class BaseAction {
public:
    virtual ~BaseAction() = default;
    virtual void Init(Core::GameContext&) {}
    virtual void OnActionStart(Core::GameContext&, AiUnitCore&, BrainContext&) {}
    virtual void OnActionEnd(AiUnitCore&, BrainContext&) {}
    // True when the action has finished.
    virtual bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) = 0;
};

// A unit's id in its brain: its object's instance id negated.
int32_t UnitId(const AiUnitCore& unit);

// The sensors, solvers and actions that run a kind of unit, and the units it runs now. One brain runs
// every unit that names it.
class AiBrain {
public:
    std::string key;
    std::vector<std::unique_ptr<BaseSensor>> sensors;
    // An action's index is its state number.
    std::vector<std::unique_ptr<BaseAction>> actions;
    // The designer's type name of each action, for the console.
    std::vector<std::string> actionNames;
    std::vector<std::unique_ptr<BaseActionSolver>> solvers;
    std::vector<ChangeState> changeState;
    Core::IntHashMap<AiUnitCore*> aiCores{8};
    std::vector<BrainContext> brainContext;

    // {"sensors": [{"type", ...}], "actions": [...], "solvers": [{"type", "targetState", ...}]}: the
    // types registered for the three bases. A solver naming an action the brain lacks is refused.
    static std::unique_ptr<AiBrain> Read(std::string key, const Engine::AssetNode& node);

    // Fresh runtime lists, then Init of every sensor, action and solver.
    void Init(Core::GameContext& ctx);
    // The unit starts with no action; its first is chosen by the next step.
    void AddUnit(AiUnitCore& unit);
    // Ends the unit's action and forgets it; the other contexts keep their order.
    void RemoveUnit(AiUnitCore& unit);
    void Dispose();
    // One frame: positions, sensors, scoring, state changes, actions (last unit first, so an action may
    // remove its own unit).
    void Step(Core::GameContext& ctx, float dt);
    // The unit's context, or nullptr.
    BrainContext* Find(int32_t id);

private:
    AiUnitCore& UnitOf(const BrainContext& context) const;
};

// The brains of the game, by key; nullptr when none has it.
AiBrain* FindBrain(Core::GameContext& ctx, std::string_view key);

// Start-up: the designer's brains {"brains": [asset key]} are made for this game, set up and published.
class BrainsDataProvider final : public Core::DataProvider {
public:
    std::vector<std::string> brainKeys;
    std::vector<std::unique_ptr<AiBrain>> brains;

    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;
};

// Runs every brain once a frame.
class BaseBehaviourSubsystem final : public Core::Subsystem<AiBrain*>, public Core::IUpdate {
public:
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
};

}  // namespace Orvane::Features::AI
