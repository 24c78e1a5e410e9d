#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_PUSH_KEYS(X) \
    X(RESOURCE_PUSH, "RESOURCE_PUSH") \
    X(HEIST_TICKETS_PUSH, "HEIST_TICKETS_PUSH") \
    X(LAB_TICKETS_PUSH, "LAB_TICKETS_PUSH") \
    X(NORMAL_PUSH, "NORMAL_PUSH")
// clang-format on

ORVANE_KEY_CLASS(PushKeys, ORVANE_PUSH_KEYS)
#undef ORVANE_PUSH_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::PushKeys;
}  // namespace Orvane::Features::Keys
