#pragma once

#include "Features/Keys/KeyTable.h"

namespace Orvane::Features::Keys {

// clang-format off
#define ORVANE_STAT_SIG_AB_KEYS(X) \
    X(UPGRADE_COST_MULTIPLIER_OPTIMIZER, "upgrade_cost_multiplier_optimizer")
// clang-format on

ORVANE_KEY_CLASS(StatSigAbKeys, ORVANE_STAT_SIG_AB_KEYS)
#undef ORVANE_STAT_SIG_AB_KEYS

}  // namespace Orvane::Features::Keys
