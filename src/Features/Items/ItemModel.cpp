#include "Features/Items/ItemModel.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Core/Pools/ListPool.h"
#include "Core/Stats/StatExtensions.h"
#include "Features/GameResources/CostExtensions.h"

namespace Orvane::Features::Items {

void ItemModel::Reset() {
    cost.level = 1;
    if (!upgradeCosts.empty())
        cost.upgradeCost = upgradeCosts.front();
    update.Value(!update.Value());
}

std::unique_ptr<GameResources::CostList> ItemModel::GetFull(Core::GameContext&) const {
    std::unique_ptr<GameResources::CostList> full = Core::ListPool<GameResources::ResourceData>::Rent();
    const auto paid =
        std::min<std::size_t>(upgradeCosts.size(), static_cast<std::size_t>(std::max(Level() - 1, 0)));
    for (std::size_t i = 0; i < paid; ++i)
        GameResources::Add(*full, upgradeCosts[i]);
    return full;
}

std::unique_ptr<Core::StatModifier> ItemModel::CreateModifier(const ItemModifierData& modifier,
                                                              std::function<double(int32_t)> formula) {
    auto created = std::make_unique<Core::StatModifier>(Core::GetName(modifier.statType), modifier.statType,
                                                        std::move(formula), modifier.statModType, 0);
    created->ViewAsPercent = modifier.statType == Core::StatType::AdditionalDropMultiplier;
    return created;
}

}  // namespace Orvane::Features::Items
