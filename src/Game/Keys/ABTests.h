#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_AB_TESTS(X) \
    X(WITHCOFFEESHOP, "WithCoffeeShop") \
    X(WITHMANSION, "WithMansion") \
    X(WITHCUTSCENE, "WithCutscene") \
    X(WITHQUESTBOARD, "WithQuestBoard") \
    X(WITHBIKEBLACKMARKET, "WithBikeBlackMarket") \
    X(WITHADREWARDMULTIPLIER, "WithAdRewardMultiplier")
// clang-format on

ORVANE_KEY_CLASS(ABTests, ORVANE_AB_TESTS)
#undef ORVANE_AB_TESTS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::ABTests;
}  // namespace Orvane::Features::Keys
