#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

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

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::NPCKeys;
}  // namespace Orvane::Features::Keys
