#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_LAB_LEVEL_KEYS(X) \
    X(LEVEL_1, "Level_1") \
    X(LEVEL_2, "Level_2") \
    X(LEVEL_3, "Level_3") \
    X(LEVEL_4, "Level_4")
// clang-format on

ORVANE_KEY_CLASS(LabLevelKeys, ORVANE_LAB_LEVEL_KEYS)
#undef ORVANE_LAB_LEVEL_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::LabLevelKeys;
}  // namespace Orvane::Features::Keys
