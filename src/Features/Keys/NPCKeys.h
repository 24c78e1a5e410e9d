#pragma once

#include "Features/Keys/KeyTable.h"

namespace Orvane::Features::Keys {

// clang-format off
#define ORVANE_NPC_KEYS(X) \
    X(CAP, "Cap") \
    X(HAIZ, "Haiz") \
    X(HAIZ_TRAILER, "Haiz_trailer") \
    X(FARMER, "Farmer") \
    X(WEAPON_SMUGGLER, "WeaponSmuggler")
// clang-format on

ORVANE_KEY_CLASS(NPCKeys, ORVANE_NPC_KEYS)
#undef ORVANE_NPC_KEYS

}  // namespace Orvane::Features::Keys
