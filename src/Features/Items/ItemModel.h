#pragma once

#include <string>

#include "Core/Context/Var.h"
#include "Features/GameResources/LevelUpCost.h"
#include "Features/Items/ItemStaticData.h"

namespace Orvane::Features::Items {

// One owned item, as far as the badges read it.
class ItemModel {
public:
    std::string uid;
    // The designer data of its kind, held by the game's static data; null when not known.
    const ItemStaticData* staticData = nullptr;
    bool equipped = false;
    bool newItem = false;
    // Set by the inventory badge; bound item views show it.
    Core::Var<bool> canUpgrade;
    GameResources::LevelUpCost cost;

    bool CanUpgrade(Core::GameContext& ctx, bool withBuy, bool show) {
        return cost.CanLevelUp(ctx, withBuy, show);
    }
};

}  // namespace Orvane::Features::Items
