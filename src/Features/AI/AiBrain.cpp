/*
 * Reads brains from designer data and runs their units frame by frame. The provider reads,
 * initialises and publishes each brain in the context's bin, and the subsystem steps whatever that
 * bin holds. Within a step, sensors fill each unit's context, solvers score it, the winning solver
 * picks the state, and that state's action runs. A unit is held twice, as a context in a vector
 * and as a pointer in a map, and the two must stay in step.
 */
#include "Features/AI/AiBrain.h"

#include <fmt/format.h>

#include "Core/Context/AssetObjects.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/AiUnitCore.h"

namespace Orvane::Features::AI {

namespace {
// The contexts and the change queue grow only past these.
constexpr std::size_t InitialUnits = 3;

// Builds the parts in the order of the data, which matters because an action's position is its
// state number. A missing field gives an empty list, and an unregistered type name is reported
// through Fail.
template <class Base>
std::vector<std::unique_ptr<Base>> ReadParts(const Engine::AssetNode& node, std::string_view field) {
    std::vector<std::unique_ptr<Base>> parts;
    const auto list = node.OptionalField(field);
    if (!list)
        return parts;
    for (const Engine::AssetNode& entry : list->Elements()) {
        const std::string type = entry.String("type");
        const auto* factory = Core::TypeRegistry<Base>::Find(type);
        if (factory == nullptr)
            entry.Fail(fmt::format("no {} is called '{}'", field, type));
        parts.push_back((*factory)(entry));
    }
    return parts;
}
}  // namespace

void BaseActionSolver::ReadData(const Engine::AssetNode& node) {
    targetState = node.Int32("targetState");
}

int32_t UnitId(const AiUnitCore& unit) {
    return -unit.gameObject().GetInstanceID();
}

std::unique_ptr<AiBrain> AiBrain::Read(std::string key, const Engine::AssetNode& node) {
    auto brain = std::make_unique<AiBrain>();
    brain->key = std::move(key);
    brain->sensors = ReadParts<BaseSensor>(node, "sensors");
    brain->actions = ReadParts<BaseAction>(node, "actions");
    if (const auto list = node.OptionalField("actions"))
        for (const Engine::AssetNode& entry : list->Elements())
            brain->actionNames.push_back(entry.String("type"));
    brain->solvers = ReadParts<BaseActionSolver>(node, "solvers");
    // Step takes the first solver as the initial winner without checking, so an empty list must be
    // refused here.
    if (brain->solvers.empty())
        node.Fail("a brain needs at least one solver");
    // Keeps every targetState a valid index into actions: with three actions, 0 to 2 pass and 3 is
    // refused. A brain without actions therefore fails too.
    for (const auto& solver : brain->solvers)
        if (solver->targetState < 0 || solver->targetState >= static_cast<int32_t>(brain->actions.size()))
            node.Fail(fmt::format("a solver selects action {}, which the brain does not have",
                                  solver->targetState));
    return brain;
}

void AiBrain::Init(Core::GameContext& ctx) {
    changeState.clear();
    changeState.reserve(InitialUnits);
    aiCores = Core::IntHashMap<AiUnitCore*>(8);
    brainContext.clear();
    brainContext.reserve(InitialUnits);
    for (auto& sensor : sensors)
        sensor->Init(ctx);
    for (auto& action : actions)
        action->Init(ctx);
    for (auto& solver : solvers)
        solver->Init(ctx);
}

void AiBrain::AddUnit(AiUnitCore& unit) {
    const int32_t id = UnitId(unit);
    int32_t slot = 0;
    Core::Set(aiCores, id, &unit, slot);
    // The state stays -1, which no solver targets, so the first step always starts an action. The
    // current health is the baseline for noticing hits, and unit.position must already be set,
    // since it becomes the spawn point.
    BrainContext context;
    context.id = id;
    context.health = unit.Health();
    context.spawnPos = unit.position;
    brainContext.push_back(context);
}

void AiBrain::RemoveUnit(AiUnitCore& unit) {
    const int32_t id = UnitId(unit);
    for (std::size_t i = 0; i < brainContext.size(); ++i) {
        if (brainContext[i].id != id)
            continue;
        // The running action ends while the context is still in the list, because OnActionEnd
        // receives a reference to it.
        if (brainContext[i].state != -1)
            actions.at(static_cast<std::size_t>(brainContext[i].state))->OnActionEnd(unit, brainContext[i]);
        brainContext.erase(brainContext.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    AiUnitCore* removed = nullptr;
    Core::Remove(aiCores, id, removed);
}

void AiBrain::Dispose() {
    aiCores = Core::IntHashMap<AiUnitCore*>(8);
    changeState.clear();
    brainContext.clear();
}

BrainContext* AiBrain::Find(int32_t id) {
    for (BrainContext& context : brainContext)
        if (context.id == id)
            return &context;
    return nullptr;
}

// Throws when the map lacks the unit, which means the contexts and the map have come apart.
AiUnitCore& AiBrain::UnitOf(const BrainContext& context) const {
    AiUnitCore* unit = nullptr;
    if (!Core::TryGetValue(aiCores, context.id, unit) || unit == nullptr)
        throw std::logic_error(fmt::format("brain '{}' has a context for unit {} that it does not hold", key,
                                           context.id));
    return *unit;
}

void AiBrain::Step(Core::GameContext& ctx, float dt) {
    if (brainContext.empty())
        return;
    // Refreshes the cached positions of all units before any sensor runs, so no sensor compares a
    // new position with last frame's.
    for (BrainContext& context : brainContext) {
        AiUnitCore& unit = UnitOf(context);
        unit.position = unit.Position();
    }
    // Each sensor covers every unit before the next one starts, so a later sensor can build on
    // what earlier ones wrote.
    for (auto& sensor : sensors)
        for (BrainContext& context : brainContext)
            sensor->Process(UnitOf(context), context, dt);
    for (std::size_t i = 0; i < brainContext.size(); ++i) {
        BrainContext& context = brainContext[i];
        AiUnitCore& unit = UnitOf(context);
        BaseActionSolver* winner = solvers.front().get();
        float best = winner->Solve(unit, context, ctx);
        // Only a strictly higher score replaces the best, so ties go to the solver listed first:
        // scores 0.2, 0.7, 0.7 pick the second.
        for (std::size_t s = 1; s < solvers.size(); ++s) {
            const float score = solvers[s]->Solve(unit, context, ctx);
            // A NaN never wins: it compares false, and a NaN best loses to any number.
            if (score > best || (best != best && score == score)) {
                best = score;
                winner = solvers[s].get();
            }
        }
        // Runs before the state change, so Apply still sees the old state in the context.
        winner->Apply(unit, context);
        if (context.state != winner->targetState)
            changeState.push_back({context.state, winner->targetState, context.id, static_cast<int32_t>(i)});
    }
    // Changes find their context by index, so callbacks here must not add or remove units of this
    // brain. Both callbacks see the old state, as the new one is written after OnActionStart.
    for (const ChangeState& change : changeState) {
        BrainContext& context = brainContext.at(static_cast<std::size_t>(change.ctxIdx));
        AiUnitCore& unit = UnitOf(context);
        if (change.oldState != -1)
            actions.at(static_cast<std::size_t>(change.oldState))->OnActionEnd(unit, context);
        actions.at(static_cast<std::size_t>(change.newState))->OnActionStart(ctx, unit, context);
        context.state = change.newState;
    }
    changeState.clear();
    for (std::size_t i = brainContext.size(); i-- > 0;) {
        if (i >= brainContext.size() || brainContext[i].state == -1)
            continue;
        // Copied because Run may erase contexts and shift the rest. If unit 1 of 0, 1, 2 removes
        // itself, unit 2 moves into index 1; the id check then tells them apart, and unit 2 has
        // already run this frame.
        const int32_t id = brainContext[i].id;
        const int32_t state = brainContext[i].state;
        BaseAction& action = *actions.at(static_cast<std::size_t>(state));
        AiUnitCore& unit = UnitOf(brainContext[i]);
        const bool finished = action.Run(ctx, unit, brainContext[i], dt);
        // The action may have taken its own unit out of the brain.
        if (i >= brainContext.size() || brainContext[i].id != id)
            continue;
        if (finished) {
            action.OnActionEnd(unit, brainContext[i]);
            // With no state left, the next step starts an action afresh, even if the same solver
            // wins again.
            brainContext[i].state = -1;
        }
    }
}

// Searches in bin order, so the first of two brains with the same key is returned.
AiBrain* FindBrain(Core::GameContext& ctx, std::string_view key) {
    const Core::Bin<AiBrain*>& brains = ctx.GetBin<AiBrain*>();
    for (int32_t i = 0; i < brains.elems.length; ++i)
        if (brains.elems.data[i]->key == key)
            return brains.elems.data[i];
    return nullptr;
}

void BrainsDataProvider::ReadData(const Engine::AssetNode& node) {
    brainKeys = node.List("brains", [](const Engine::AssetNode& entry) { return entry.AsString(); });
}

Engine::Task<void> BrainsDataProvider::Provide(Core::GameContext& ctx) {
    // Frees the brains kept from the previous game, so no unit may still use them by now.
    brains.clear();
    for (const std::string& brainKey : brainKeys) {
        brains.push_back(AiBrain::Read(std::string(Core::AssetObjects::NameOf(brainKey)),
                                       Engine::AssetDatabase::Main().Root(brainKey)));
        brains.back()->Init(ctx);
        // The bin holds a plain pointer while the vector keeps ownership. The brain is published
        // only after Init, so whoever finds it gets one ready to take units.
        Core::Add(ctx.GetBin<AiBrain*>(), brains.back().get());
    }
    co_return;
}

void BrainsDataProvider::Dispose(Core::GameContext& ctx) {
    // The brains stay until the next game: units of this one may still point at them.
    for (auto& brain : brains) {
        brain->Dispose();
        Core::Remove(ctx.GetBin<AiBrain*>(), brain.get());
    }
}

void BaseBehaviourSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    for (int32_t i = 0; i < bin->elems.length; ++i)
        bin->elems.data[i]->Step(*gameContext, vars.dt);
}

// A brain may be disposed here and by the provider as well; that is harmless, since its Dispose
// only empties its lists.
void BaseBehaviourSubsystem::Dispose() {
    if (bin != nullptr)
        for (int32_t i = 0; i < bin->elems.length; ++i)
            bin->elems.data[i]->Dispose();
    Subsystem::Dispose();
}

}  // namespace Orvane::Features::AI
