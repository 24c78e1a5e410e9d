#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Context/Var.h"
#include "Core/Stats/StatModifier.h"
#include "Features/GameResources/LevelUpCost.h"
#include "Features/Items/ItemModifierData.h"
#include "Features/Items/ItemStaticData.h"

namespace Orvane::Features::Items {

// One owned item, as far as the badges and the recycle window read it.
class ItemModel {
public:
    std::string uid;
    // The designer data of its kind, held by the game's static data; null when not known.
    const ItemStaticData* staticData = nullptr;
    bool equipped = false;
    bool newItem = false;
    // Marked in the inventory for recycling.
    bool inTrash = false;
    // Set by the inventory badge; bound item views show it.
    Core::Var<bool> canUpgrade;
    // Toggled so that bound views refresh.
    Core::Var<bool> update;
    GameResources::LevelUpCost cost;
    // The item's balance: entry i is the price of rising from level i + 1 to i + 2.
    std::vector<GameResources::CostList> upgradeCosts;

    int32_t Level() const { return cost.level; }

    bool CanUpgrade(Core::GameContext& ctx, bool withBuy, bool show) {
        return cost.CanLevelUp(ctx, withBuy, show);
    }
    bool CanBeRecycled() const { return Level() > 1 && !equipped; }
    bool CanBeReset() const { return Level() > 1; }
    // Back to level 1, with the next level's price of level 1.
    void Reset();
    // What the item's upgrades cost, equal keys summed; rented from Core::ListPool, the caller releases
    // it. Empty at level 1.
    std::unique_ptr<GameResources::CostList> GetFull(Core::GameContext& ctx) const;

    // A modifier for one of an item's bonuses, named after its stat kind, valued by `formula` of the
    // level; the drop multiplier shows as percent.
    static std::unique_ptr<Core::StatModifier> CreateModifier(const ItemModifierData& modifier,
                                                              std::function<double(int32_t)> formula);
};

}  // namespace Orvane::Features::Items
