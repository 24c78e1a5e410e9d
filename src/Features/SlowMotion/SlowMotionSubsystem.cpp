/*
 * Turns queued slow motion commands into changes of the engine's time scale. Each update copies
 * the commands into one shared state, so the last one wins, then advances that state and writes
 * the blended scale. Phases run on unscaled time, since scaled time would stretch them by the very
 * slowdown they control.
 */
#include "Features/SlowMotion/SlowMotionSubsystem.h"

#include <algorithm>

#include "Engine/Time.h"

namespace Orvane::Features::SlowMotion {

StartSlowMotionCommand HeadshotSlowMotion(float distance) {
    StartSlowMotionCommand command;
    command.enterDuration = 0.05f;
    command.targetScale = 0.02f;
    // At distance 1 the exit takes 0.6 and the hold 0.05; the caps are reached at 1.8 and 4.
    command.exitDuration = std::min(0.5f * distance + 0.1f, 1.0f);
    command.duration = std::min(0.05f * distance, 0.2f);
    return command;
}

bool SlowMotionState::UpdateVars(float u) {
    if (enterDuration > 0.0f) {
        t = std::clamp(t + u / enterDuration, 0.0f, 1.0f);
        if (t >= 1.0f)
            enterDuration = 0.0f;
        // Also true on the step that ends a phase, so the caller still writes the final blend;
        // otherwise the scale would stop just short of 1.
        return true;
    }
    if (currentDuration > 0.0f) {
        currentDuration -= u;
        return true;
    }
    if (exitDuration > 0.0f) {
        t = std::clamp(t - u / exitDuration, 0.0f, 1.0f);
        if (t <= 0.0f)
            exitDuration = 0.0f;
        return true;
    }
    return false;
}

void SlowMotionSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    Core::List<StartSlowMotionCommand>& queue = bin->elems;
    for (int32_t i = 0; i < queue.length; ++i) {
        const StartSlowMotionCommand& command = queue.data[i];
        if (state.currentDuration > 0.0f)
            Engine::Time::SetTimeScale(1.0f);
        state.t = 0.0f;
        state.targetTimeScale = command.targetScale;
        state.enterDuration = command.enterDuration;
        state.exitDuration = command.exitDuration;
        state.currentDuration = command.duration;
    }
    Core::Clear(queue);
    // With a target of 0.02, a blend of 0.5 gives a scale of 0.51.
    if (state.UpdateVars(vars.unscaledDt))
        Engine::Time::SetTimeScale(1.0f + (state.targetTimeScale - 1.0f) * std::clamp(state.t, 0.0f, 1.0f));
}

}  // namespace Orvane::Features::SlowMotion
