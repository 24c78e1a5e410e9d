#pragma once

#include "Core/Boot/SceneProvider.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Tasks/Task.h"
#include "Features/Input/InputData.h"

namespace Orvane::Engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Joystick;
}  // namespace Orvane::Engine

namespace Orvane::Features::Input {

// The touch-control canvas; publishes itself when its object starts. The grenade stick is read by the
// grenade throw, not here.
class InputProvider final : public Core::SceneProvider<InputProvider> {
public:
    Engine::Canvas* canvas = nullptr;
    Engine::CanvasGroup* fadeGroup = nullptr;
    Engine::Joystick* movementJoystick = nullptr;
    Engine::Joystick* aimJoystick = nullptr;
    Engine::Joystick* grenade = nullptr;

    InputProvider* GetData() override { return this; }
};

// The touch controls' template: the canvas (off until the input system gives it its camera), its fade
// group and the three sticks, on children named after their roles.
inline constexpr const char* TouchControlsTemplate = "TouchControls";
inline constexpr const char* MovementJoystickName = "MovementJoystick";
inline constexpr const char* AimJoystickName = "AimJoystick";
inline constexpr const char* GrenadeJoystickName = "GrenadeJoystick";
void BuildTouchControls(Engine::GameObject& root);

// Adds one zeroed record to the bin; Dispose empties it and its listener lists.
class InputDataProvider final : public Core::DataProvider {
public:
    InputData inputData;

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;
};

// At start the first engine camera becomes the touch canvas's camera and the sticks'; then provider i
// feeds record i every frame.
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
