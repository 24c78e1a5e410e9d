#pragma once

#include "Features/Keys/KeyTable.h"

namespace Orvane::Features::Keys {

// clang-format off
#define ORVANE_TRAINING_KEYS(X) \
    X(GYM_1, "gym_1") \
    X(GYM_0, "gym_0")
// clang-format on

ORVANE_KEY_CLASS(TrainingKeys, ORVANE_TRAINING_KEYS)
#undef ORVANE_TRAINING_KEYS

}  // namespace Orvane::Features::Keys
