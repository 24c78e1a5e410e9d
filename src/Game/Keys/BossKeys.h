#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_BOSS_KEYS(X) \
    X(WOODMILLBOSS, "WoodmillBoss") \
    X(FARMER_BOSS, "Farmer_boss") \
    X(JUNK_YARD_BOSS, "Junk_Yard_Boss") \
    X(D4_BOSS, "D4_Boss") \
    X(D5_BOSS, "D5_Boss") \
    X(D6_BOSS, "D6_Boss") \
    X(D7_BOSS, "D7_Boss") \
    X(D8_BOSS, "D8_Boss") \
    X(D9_BOSS, "D9_Boss") \
    X(D10_BOSS, "D10_Boss")
// clang-format on

ORVANE_KEY_CLASS(BossKeys, ORVANE_BOSS_KEYS)
#undef ORVANE_BOSS_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::BossKeys;
}  // namespace Orvane::Features::Keys
