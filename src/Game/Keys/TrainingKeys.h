#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_TRAINING_KEYS(X) \
    X(GYM_1, "gym_1") \
    X(GYM_0, "gym_0")
// clang-format on

ORVANE_KEY_CLASS(TrainingKeys, ORVANE_TRAINING_KEYS)
#undef ORVANE_TRAINING_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::TrainingKeys;
}  // namespace Orvane::Features::Keys
