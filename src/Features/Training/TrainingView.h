#pragma once

#include <cstdint>

namespace Orvane::Features::Training {

// The barbell of the gym's figure: which plate pairs a weight needs and how far the lift bends.
namespace TrainingView {

inline constexpr float BIG_WEIGHT = 25.0f;
inline constexpr float MEDIUM_WEIGHT = 10.0f;
inline constexpr float SMALL_WEIGHT = 5.0f;
inline constexpr float XS_WEIGHT = 2.5f;
inline constexpr float MIN_ANGLE = 0.0f;
inline constexpr float MAX_ANGLE = 2.5f;
inline constexpr float MAX_WEIGHT = 220.0f;
// The bare bar.
inline constexpr float BAR_WEIGHT = 20.0f;

struct PlatePairs {
    int32_t big = 0;
    int32_t medium = 0;
    int32_t small = 0;
    int32_t extraSmall = 0;

    bool operator==(const PlatePairs&) const = default;
};

// How many whole pairs of `dumbbellWeight` fit in `weight`, which loses them.
int32_t CalcDumbbellsAmount(float& weight, float dumbbellWeight);
// The pairs on the bar, largest first; a rest below an extra-small pair shows no plate.
PlatePairs PlatesFor(float weight);
// The bend of the lift: MIN_ANGLE with the bare bar, MAX_ANGLE from MAX_WEIGHT above it.
float LiftAngle(float weight);

}  // namespace TrainingView

}  // namespace Orvane::Features::Training
