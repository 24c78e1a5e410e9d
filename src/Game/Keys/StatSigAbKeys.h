#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_STAT_SIG_AB_KEYS(X) \
    X(UPGRADE_COST_MULTIPLIER_OPTIMIZER, "upgrade_cost_multiplier_optimizer")
// clang-format on

ORVANE_KEY_CLASS(StatSigAbKeys, ORVANE_STAT_SIG_AB_KEYS)
#undef ORVANE_STAT_SIG_AB_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::StatSigAbKeys;
}  // namespace Orvane::Features::Keys
