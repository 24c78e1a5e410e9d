/*
 * Runs the subsystem lists for each frame and physics step, and saves when the game is paused or
 * loses focus. Update refreshes updateVars before its pass, so the subsystems of a frame share one
 * set of clock readings. Update and FixedUpdate log an exception that ends their pass instead of
 * passing it on. Pause and focus loss meet in SaveAndStep.
 */
#include "Core/FrameLoop/FrameLoop.h"

#include <exception>

#include "Core/Commands/Command.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Core/Context/GameContext.h"
#include "Core/Commands/SaveDataCommand.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/Time.h"

namespace Orvane::Core {

namespace {
// The engine reports what escapes a frame pass as an error line.
void Report(std::exception_ptr error) {
    try {
        // Rethrowing recovers the type behind the exception_ptr, so that what() can be logged.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
    } catch (...) {
        Engine::Log::Error("Unknown error in a subsystem update");
    }
}
}  // namespace

void FrameLoop::FillUpdateVars() {
    const Engine::TimeState& time = Engine::Time::Current();
    updateVars.dt = time.deltaTime;
    updateVars.unscaledDt = time.unscaledDeltaTime;
    updateVars.fixedDeltaTime = time.fixedDeltaTime;
    updateVars.time = static_cast<float>(time.time);
    updateVars.totalSeconds = FloatExtension::TotalSeconds(Engine::Clock::UtcNow());
}

void FrameLoop::RunUpdates() {
    // List order is call order: when the second of three entries throws, the third misses this
    // pass.
    for (int32_t i = 0; i < updates.length; ++i)
        updates.data[i]->OnUpdate(updateVars);
}

void FrameLoop::RunFixedUpdates(float dt) {
    for (int32_t i = 0; i < fixedUpdates.length; ++i)
        fixedUpdates.data[i]->OnUpdate(dt);
}

void FrameLoop::Update() {
    FillUpdateVars();
    try {
        RunUpdates();
    } catch (...) {
        Report(std::current_exception());
    }
}

void FrameLoop::FixedUpdate() {
    try {
        RunFixedUpdates(Engine::Time::Current().fixedDeltaTime);
    } catch (...) {
        Report(std::current_exception());
    }
}

void FrameLoop::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus)
        SaveAndStep("Application Paused");
}

void FrameLoop::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        SaveAndStep("Application Unfocused");
}

void FrameLoop::SaveAndStep(std::string_view bootStep) {
    // Without a context the save is skipped, but the boot step below is still recorded.
    if (gameContext != nullptr)
        ExecuteImmediate(*gameContext, SaveDataCommand{});
    if (!initializationCompleted)
        DebugTimer::Step(bootStep);
}

}  // namespace Orvane::Core
