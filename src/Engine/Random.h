#pragma once

#include <cstdint>

#include "Engine/Math/Vector.h"

namespace Orvane::Engine {

// The engine's random source: xoshiro128** seeded through SplitMix64, integer arithmetic only, so a
// seed gives the same sequence on every platform. Not thread-safe; the global one is main thread only.
class Random {
public:
    explicit Random(uint32_t seed = 0);
    void Seed(uint32_t seed);

    // The process-wide source (seeded with 0 until InitState, which --seed calls).
    static Random& Global();
    static void InitState(uint32_t seed);

    // min <= result < max, uniform; min when max <= min.
    int32_t Range(int32_t min, int32_t max);
    // Between min and max, both included; either order of the bounds.
    float Range(float min, float max);
    // 0 <= result < 1.
    float value();
    // Uniform inside the unit disc / ball (length <= 1).
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();

private:
    uint32_t Next();

    uint32_t state_[4];
};

}  // namespace Orvane::Engine
