#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Math/Vector.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {
class Joystick;
}

namespace Orvane::Features::Input {

// This frame's reading of the touch controls.
struct InputData {
    Engine::Vector3 aimDirection{0.0f};
    Engine::Vector3 velocity{0.0f};
    bool isAiming = false;
    bool isMoving = false;
    bool breaking = false;
    bool isMovingByPlayer = false;
};

// The touch-control canvas's sticks; the grenade stick is read by the grenade throw, not here.
struct InputProvider {
    Engine::Joystick* movementJoystick = nullptr;
    Engine::Joystick* aimJoystick = nullptr;
    Engine::Joystick* grenade = nullptr;
};

// Adds one zeroed record to the bin; Dispose empties it and its listener lists.
class InputDataProvider final : public Core::DataProvider {
public:
    InputData inputData;

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;
};

// Provider i feeds record i every frame.
class InputSubsystem final : public Core::Subsystem<>, public Core::IStart, public Core::IUpdate {
public:
    Core::Bin<InputData>* inputs = nullptr;
    Core::Bin<InputProvider*>* providers = nullptr;

    // Set while the boss arena freezes the boss and the player; held by the game, not the process.
    static bool& Blocked();

    void OnStart(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars&) override;
};

}  // namespace Orvane::Features::Input
