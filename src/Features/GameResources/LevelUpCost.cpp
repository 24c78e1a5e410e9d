/*
 * Decides whether the next level can be had, leaving the question of price to the context's
 * ResourcesRepository.
 */
#include "Features/GameResources/LevelUpCost.h"

#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::GameResources {

bool LevelUpCost::CanLevelUp(Core::GameContext& ctx, bool withBuy, bool show) {
    // Comes first, so that at the maximum level no price is checked and no store window opens.
    if (level >= maxLevel)
        return false;
    return ResourcesRepository::Of(ctx).IsEnough(upgradeCost, ctx, withBuy, show);
}

}  // namespace Orvane::Features::GameResources
