#include "Features/Training/TrainingView.h"

#include <algorithm>

namespace Orvane::Features::Training::TrainingView {

int32_t CalcDumbbellsAmount(float& weight, float dumbbellWeight) {
    const float pair = 2.0f * dumbbellWeight;
    if (weight < pair)
        return 0;
    const auto count = static_cast<int32_t>(weight / pair);
    weight -= static_cast<float>(count) * pair;
    return count;
}

PlatePairs PlatesFor(float weight) {
    float rest = weight - BAR_WEIGHT;
    PlatePairs pairs;
    pairs.big = CalcDumbbellsAmount(rest, BIG_WEIGHT);
    pairs.medium = CalcDumbbellsAmount(rest, MEDIUM_WEIGHT);
    pairs.small = CalcDumbbellsAmount(rest, SMALL_WEIGHT);
    pairs.extraSmall = CalcDumbbellsAmount(rest, XS_WEIGHT);
    return pairs;
}

float LiftAngle(float weight) {
    return MIN_ANGLE + (MAX_ANGLE - MIN_ANGLE) * std::clamp((weight - BAR_WEIGHT) / MAX_WEIGHT, 0.0f, 1.0f);
}

}  // namespace Orvane::Features::Training::TrainingView
