#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_COMPANION_KEYS(X) \
    X(OSMUND, "Osmund") \
    X(HAIZEN, "Haizen") \
    X(CORVIN, "Corvin") \
    X(EDWARD, "Edward") \
    X(TED, "Ted") \
    X(MARLOWE, "Marlowe") \
    X(JOE, "Joe") \
    X(PETER, "Peter") \
    X(SAM, "Sam")
// clang-format on

ORVANE_KEY_CLASS(CompanionKeys, ORVANE_COMPANION_KEYS)
#undef ORVANE_COMPANION_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::CompanionKeys;
}  // namespace Orvane::Features::Keys
