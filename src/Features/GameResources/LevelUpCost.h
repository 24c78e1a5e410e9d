#pragma once

#include <cstdint>

#include "Features/GameResources/ResourceData.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::GameResources {

// Something that rises one level at a time for a price: items, weapon modifications, training upgrades.
struct LevelUpCost {
    int32_t level = 1;
    int32_t maxLevel = 1;
    // The price of the next level.
    CostList upgradeCost{1};

    // False at the maximum level; otherwise whether the resources cover the next level (with `withBuy`
    // false no store window opens).
    bool CanLevelUp(Core::GameContext& ctx, bool withBuy, bool show);
};

}  // namespace Orvane::Features::GameResources
