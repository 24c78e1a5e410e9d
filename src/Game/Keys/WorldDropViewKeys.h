#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_WORLD_DROP_VIEW_KEYS(X) \
    X(LOOTCASE, "LootCase") \
    X(SILVERLOOTCASE, "SilverLootCase") \
    X(GOLDENLOOTCASE, "GoldenLootCase")
// clang-format on

ORVANE_KEY_CLASS(WorldDropViewKeys, ORVANE_WORLD_DROP_VIEW_KEYS)
#undef ORVANE_WORLD_DROP_VIEW_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::WorldDropViewKeys;
}  // namespace Orvane::Features::Keys
