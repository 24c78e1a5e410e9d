#pragma once

#include "Features/Keys/KeyTable.h"

namespace Orvane::Features::Keys {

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

}  // namespace Orvane::Features::Keys
