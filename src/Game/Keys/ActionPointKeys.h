#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_ACTION_POINT_KEYS(X) \
    X(ZONE1, "Zone1") \
    X(ZONE2, "Zone2")
// clang-format on

ORVANE_KEY_CLASS(ActionPointKeys, ORVANE_ACTION_POINT_KEYS)
#undef ORVANE_ACTION_POINT_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::ActionPointKeys;
}  // namespace Orvane::Features::Keys
