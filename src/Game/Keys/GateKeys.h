#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_GATE_KEYS(X) \
    X(GATES_0, "Gates_0") \
    X(GATES_1, "Gates_1") \
    X(GATES_2, "Gates_2") \
    X(GATES_3, "Gates_3") \
    X(GATES_4, "Gates_4") \
    X(GATES_5, "Gates_5") \
    X(GATES_6, "Gates_6") \
    X(GATES_7, "Gates_7") \
    X(GATES_8, "Gates_8") \
    X(GATES_9, "Gates_9") \
    X(GATES_10, "Gates_10") \
    X(GATES_11, "Gates_11") \
    X(GATES_12, "Gates_12") \
    X(GATES_13, "Gates_13") \
    X(GATES_14, "Gates_14") \
    X(GATES_15, "Gates_15") \
    X(GATES_16, "Gates_16") \
    X(GATES_17, "Gates_17") \
    X(GATES_18, "Gates_18") \
    X(GATES_19, "Gates_19") \
    X(GATES_20, "Gates_20")
// clang-format on

ORVANE_KEY_CLASS(GateKeys, ORVANE_GATE_KEYS)
#undef ORVANE_GATE_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::GateKeys;
}  // namespace Orvane::Features::Keys
