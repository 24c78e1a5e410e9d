#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_RESOURCE_KEYS(X) \
    X(TREE1, "tree1") \
    X(TREE2, "tree2") \
    X(TREE3, "tree3") \
    X(TREE4, "tree4") \
    X(TREE5, "tree5") \
    X(TREE6, "tree6") \
    X(TREE7, "tree7") \
    X(TREE8, "tree8") \
    X(TREE9, "tree9") \
    X(TREE10, "tree10") \
    X(TARGET1, "target1") \
    X(TARGET2, "target2") \
    X(TARGET3, "target3")
// clang-format on

ORVANE_KEY_CLASS(ResourceKeys, ORVANE_RESOURCE_KEYS)
#undef ORVANE_RESOURCE_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::ResourceKeys;
}  // namespace Orvane::Features::Keys
