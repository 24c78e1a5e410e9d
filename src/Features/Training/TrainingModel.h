#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Features/GameResources/LevelUpCost.h"

namespace Orvane::Features::Training {

// One stat upgrade of a training building.
class UpgradeModel {
public:
    int32_t statType = 0;
    GameResources::LevelUpCost cost;

    bool CanUpgrade(Core::GameContext& ctx, bool withBuy) { return cost.CanLevelUp(ctx, withBuy, false); }
};

// One training building, found in the context's key bin of training models.
class TrainingModel {
public:
    bool isUnlocked = false;
    std::vector<std::unique_ptr<UpgradeModel>> modifiers;
};

}  // namespace Orvane::Features::Training
