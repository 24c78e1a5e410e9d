#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/FrameLoop/UpdateVars.h"

namespace Orvane::Features::SlowMotion {

// Durations in unscaled seconds; targetScale is the time scale at the full blend.
struct StartSlowMotionCommand : Core::ICommand {
    float enterDuration = 0.0f;
    float exitDuration = 0.0f;
    float targetScale = 1.0f;
    float duration = 0.0f;
};

// The headshot's slow motion, from the distance between the shot's origin and its target.
StartSlowMotionCommand HeadshotSlowMotion(float distance);

struct SlowMotionState {
    float t = 0.0f;  // blend, 0..1
    float targetTimeScale = 1.0f;
    float enterDuration = 0.0f;
    float exitDuration = 0.0f;
    float currentDuration = 0.0f;

    // Eases in, holds, eases out over unscaled time; false once every phase is over.
    bool UpdateVars(float unscaledDt);
};

// Blends the engine's time scale towards the last started slow motion and back to 1.
class SlowMotionSubsystem final : public Core::Subsystem<StartSlowMotionCommand>, public Core::IUpdate {
public:
    SlowMotionState state;

    void OnUpdate(const Core::UpdateVars& vars) override;
};

}  // namespace Orvane::Features::SlowMotion
