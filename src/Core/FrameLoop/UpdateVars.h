#pragma once

#include <cstdint>

namespace Orvane::Core {

// What every per-frame subsystem reads of the frame: built once per frame, passed by reference.
struct UpdateVars {
    float dt = 0.0f;              // scaled frame time, seconds
    float unscaledDt = 0.0f;      // unscaled frame time, seconds
    float fixedDeltaTime = 0.0f;  // physics step length, seconds
    float time = 0.0f;            // scaled seconds since the engine started
    int64_t totalSeconds = 0;     // current UTC time in whole Unix seconds
};

// Three of the clock readings as a record of their own. The frame loop hands subsystems UpdateVars, and
// nothing fills this one.
struct Variables {
    int64_t totalSeconds = 0;  // whole Unix seconds, as UpdateVars::totalSeconds
    float deltaTime = 0.0f;    // seconds, as UpdateVars::dt
    float time = 0.0f;         // seconds, as UpdateVars::time
};

}  // namespace Orvane::Core
