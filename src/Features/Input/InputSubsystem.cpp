/*
 * Turns the touch sticks into per-frame input data. The provider puts an InputData into the
 * context's bin, and BuildTouchControls assembles the canvas and sticks. OnStart keeps pointers to
 * both bins and gives the controls a camera; OnUpdate then pairs data and providers by index and
 * overwrites the readings, or zeroes them while input is blocked.
 */
#include "Features/Input/InputSubsystem.h"

#include <algorithm>

#include "Engine/Camera/Camera.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"

namespace Orvane::Features::Input {

namespace {
struct InputBlock {
    bool blocked = false;
};

// A missing stick reads as centred. The stick's vertical axis goes to z, so (0.5, 1) becomes (0.5,
// 0, 1).
Engine::Vector3 Flat(const Engine::Joystick* stick) {
    if (stick == nullptr)
        return Engine::Vector3{0.0f};
    return {stick->Horizontal(), 0.0f, stick->Vertical()};
}

float LengthSquared(const Engine::Vector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
}  // namespace

Engine::Task<void> InputDataProvider::Provide(Core::GameContext& ctx) {
    inputData = InputData{};
    Core::Add(ctx.GetBin<InputData>(), inputData);
    return Engine::CompletedTask();
}

void InputDataProvider::Dispose(Core::GameContext& ctx) {
    Core::Dispose(ctx.GetBin<InputData>());
}

void BuildTouchControls(Engine::GameObject& root) {
    auto* canvas = root.AddComponent<Engine::Canvas>();
    // Stays off until OnStart has assigned a camera.
    canvas->SetEnabled(false);
    auto* provider = root.AddComponent<InputProvider>();
    provider->canvas = canvas;
    provider->fadeGroup = root.AddComponent<Engine::CanvasGroup>();
    auto stick = [&root](const char* name) {
        return Engine::GameObject::Create(name, &root.transform())->AddComponent<Engine::Joystick>();
    };
    provider->movementJoystick = stick(MovementJoystickName);
    provider->aimJoystick = stick(AimJoystickName);
    provider->grenade = stick(GrenadeJoystickName);
}

// Returns a reference into the runtime slot, so callers both read and set the one flag shared by
// all input.
bool& InputSubsystem::Blocked() {
    return Engine::Runtime::Slot<InputBlock>().blocked;
}

void InputSubsystem::OnStart(Core::GameContext& ctx) {
    gameContext = &ctx;
    inputs = &ctx.GetBin<InputData>();
    providers = &ctx.GetBin<InputProvider*>();
    Core::Bin<Engine::Camera*>& cameras = ctx.GetBin<Engine::Camera*>();
    // Without a camera the canvases stay disabled, but the bins are already stored and OnUpdate
    // still works.
    if (cameras.elems.length == 0)
        return;
    Engine::Camera* camera = cameras.elems.data[0];
    for (int32_t i = 0; i < providers->elems.length; ++i) {
        InputProvider* provider = providers->elems.data[i];
        if (provider->canvas != nullptr) {
            provider->canvas->worldCamera = camera;
            provider->canvas->SetEnabled(true);
        }
        for (Engine::Joystick* stick : {provider->aimJoystick, provider->movementJoystick})
            if (stick != nullptr)
                stick->SetCamera(camera);
    }
}

void InputSubsystem::OnUpdate(const Core::UpdateVars&) {
    if (inputs == nullptr || providers == nullptr)
        return;
    // Only complete pairs are handled: with one data entry and two providers, the second provider
    // is not read.
    const int32_t count = std::min(inputs->elems.length, providers->elems.length);
    for (int32_t i = 0; i < count; ++i) {
        InputData& data = inputs->elems.data[i];
        const InputProvider* provider = providers->elems.data[i];
        if (Blocked()) {
            data.aimDirection = Engine::Vector3{0.0f};
            data.velocity = Engine::Vector3{0.0f};
        } else {
            data.velocity = Flat(provider->movementJoystick);
            data.aimDirection = Flat(provider->aimJoystick);
        }
        // Derived after the block check, so blocked input also clears the flags. The squared
        // length is enough for a test against zero and saves a square root.
        data.isAiming = LengthSquared(data.aimDirection) > 0.0f;
        data.isMoving = LengthSquared(data.velocity) > 0.0f;
        data.isMovingByPlayer = data.isMoving;
    }
}

}  // namespace Orvane::Features::Input
