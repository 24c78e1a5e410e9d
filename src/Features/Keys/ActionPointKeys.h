#pragma once

#include "Features/Keys/KeyTable.h"

namespace Orvane::Features::Keys {

// clang-format off
#define ORVANE_ACTION_POINT_KEYS(X) \
    X(ZONE1, "Zone1") \
    X(ZONE2, "Zone2")
// clang-format on

ORVANE_KEY_CLASS(ActionPointKeys, ORVANE_ACTION_POINT_KEYS)
#undef ORVANE_ACTION_POINT_KEYS

}  // namespace Orvane::Features::Keys
