#pragma once

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/IProcess.h"
#include "Core/Commands/ProcessRunnerSubsystem.h"
#include "Core/Commands/Subsystem.h"
#include "Engine/Scene/Handle.h"
#include "Core/Context/Bin.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Features::LootCase {
class LootCaseModel;
}

namespace Orvane::Features::WorldDrops {

// The short arc a drop flies out of the kill in: sideways to a point one unit away within a second,
// up and down a parabola over 1.5 s that never goes below the start height.
struct DropArc {
    static constexpr float Height = 10.0f;
    static constexpr float Duration = 1.5f;

    Engine::Vector3 start{0.0f};
    Engine::Vector3 target{0.0f};
    // The magnitude of the physics gravity.
    float gravity = 9.81f;

    // The position `t` seconds into the flight, with `u` the share of the flight's duration elapsed.
    Engine::Vector3 At(float t, float u) const;
};

// Drops a loot case (or a plain pick-up) at a point of the ground.
struct SpawnWorldDropCommand : Core::ICommand {
    Engine::Vector3 position{0.0f};
    // The drop's view template.
    std::string key;
    std::string lootCaseKey;
};

// A loot case lying in the city: it lands from its arc, waits on the ground for its lifetime and is
// picked up when the player walks into it.
class WorldDropView final : public Engine::Component {
public:
    static constexpr float AppearDuration = DropArc::Duration;

    bool IsInitialized = false;
    bool IsInteracted = false;
    bool interactionRequested = false;
    bool interactionAllowed = false;
    bool openedByDefault = false;
    float interactionDelay = 2.0f;
    float LifetimeDuration = 0.0f;
    float MaxLifetimeDuration = 60.0f;
    std::string lootCaseKey;
    LootCase::LootCaseModel* lootCaseModel = nullptr;
    // Whether the view is still in its arc.
    bool appearing = false;
    DropArc arc;
    float flightTime = 0.0f;
    float flightStart = 0.0f;
    Core::GameContext* ctx = nullptr;

    void Initialize();
    void SetupLootCase(Core::GameContext& ctx, const std::string& key);
    // Starts the arc at `now` towards a point one unit away.
    void StartAppear(float now, Engine::Vector3 target, float gravity);
    // One frame of the arc; true on the frame it lands (the view then joins the bin of landed drops).
    bool StepAppear(float now, float dt);
    void AllowInteraction() { interactionAllowed = true; }
    // The player walked into it or pressed its bar's button.
    void StartInteraction();
    // One frame of a started interaction; true on the frame the pick-up is to be queued.
    bool StepInteraction(float dt);
    void ResetInteraction() {
        interactionRequested = false;
        IsInteracted = false;
    }

protected:
    // The arc, then the interaction delay, frame by frame.
    void Update() override;
};

// Counts the landed drops' lifetimes down and takes away those whose time is over (their loot cases
// finish their drop).
class WorldDropTimerSystem final : public Core::Subsystem<WorldDropView*>, public Core::IUpdate {
public:
    void OnUpdate(const Core::UpdateVars& vars) override;
    // One frame over the bin; the views whose time ran out leave it and are destroyed.
    static void Tick(Core::Bin<WorldDropView*>& landed, Core::GameContext* ctx, float dt);
};

// Picks a touched drop up: its loot case window, once no other window is open.
struct WorldDropInteractCommand : Core::IProcess {
    Engine::Handle<WorldDropView> dropView;
};

// One pick-up at a time in the process queue: waits for every window to close, opens the case's window
// over the faded heads-up display, and afterwards takes the drop away when the case was granted, or lets
// the player touch it again.
class WorldDropInteractProcessRunner final : public Core::ProcessRunnerSubsystem<WorldDropInteractCommand> {
public:
    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, WorldDropInteractCommand command,
                           Engine::CancellationTokenSource& cts) override;
};

// Places a drop view of the command's template at the ground point and flies it out.
class WorldDropSpawnSubsystem final : public Core::CommandRunnerSubsystem<SpawnWorldDropCommand> {
public:
    void Run(SpawnWorldDropCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::WorldDrops
