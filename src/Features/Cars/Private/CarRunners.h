#pragma once

#include <memory>
#include <vector>

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Engine/Scene/Handle.h"
#include "Features/Cars/CarCommands.h"
#include "Features/Hud/HUDAction.h"

namespace Orvane::Features::Cars {

// Brings the location's cars to life, in order: each gets its trigger, skid marks and Drive offer.
class CarCreateCommandRunner final : public Core::CommandRunnerSubsystem<CarCreateCommand> {
public:
    void OnAwake(Core::GameContext& ctx) override;
    void Run(CarCreateCommand command, Core::GameContext& ctx) override;
    // Takes every car's offer and seat off the display and the bins while the game's context still lives.
    void Dispose() override;

private:
    std::vector<Engine::Handle<CarCore>> cars_;
};

// Gets the player into a car: the character is taken apart, the car becomes the camera target, and the
// runner's own Drive action, the way out, goes on the display. Pressing it queues CarExitCommand.
class CarEnterCommandRunner final : public Core::CommandRunnerSubsystem<CarEnterCommand>,
                                    public Hud::IOnHudAction {
public:
    std::unique_ptr<Hud::HUDAction> hudAction;

    void OnAwake(Core::GameContext& ctx) override;
    // Nothing while the player already sits in a car or has no character to get in with.
    void Run(CarEnterCommand command, Core::GameContext& ctx) override;
    void OnHudAction(Core::GameContext& ctx) override;
    void Dispose() override;

    // The car the player sits in, or null.
    CarCore* Car() const;

private:
    Engine::Handle<CarCore> car_;
};

// Gets the player out: the car leaves the car and camera-target bins and the character is assembled,
// dressed and armed again. Nothing for a car the player does not sit in.
class CarExitCommandRunner final : public Core::CommandRunnerSubsystem<CarExitCommand> {
public:
    void Run(CarExitCommand command, Core::GameContext& ctx) override;
};

// Cars do not drive: there is nothing to step per frame. At the end it empties the car bin.
class CarMovementSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IDisposable {
public:
    Core::Bin<CarCore*>* cars = nullptr;

    void OnAwake(Core::GameContext& ctx) override;
    void Dispose() override;
};

// The runner that gets the player into cars in this game; null before it wakes.
CarEnterCommandRunner* EnterRunner(Core::GameContext& ctx);

}  // namespace Orvane::Features::Cars
