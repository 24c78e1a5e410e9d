#pragma once

#include <cstdint>

namespace Orvane::Engine {

// Frame timing as the frame driver filled it for the current frame.
struct TimeState {
    float deltaTime = 0.0f;          // scaled frame time
    float unscaledDeltaTime = 0.0f;  // real frame time
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;  // physics step length
    double time = 0.0;             // scaled time since start
    double unscaledTime = 0.0;     // unscaled time since start
    double realtimeSinceStartup = 0.0;
    int64_t frameCount = 0;
};

namespace Time {
// Read anywhere on the main thread; written by the frame driver.
const TimeState& Current();
TimeState& Mutable();
inline float deltaTime() {
    return Current().deltaTime;
}
inline float unscaledDeltaTime() {
    return Current().unscaledDeltaTime;
}
inline float timeScale() {
    return Current().timeScale;
}
inline void SetTimeScale(float scale) {
    Mutable().timeScale = scale;
}
inline double time() {
    return Current().time;
}
inline double unscaledTime() {
    return Current().unscaledTime;
}
inline double realtimeSinceStartup() {
    return Current().realtimeSinceStartup;
}
inline int64_t frameCount() {
    return Current().frameCount;
}
}  // namespace Time

}  // namespace Orvane::Engine
