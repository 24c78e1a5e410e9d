#include "Features/Items/ItemModel.h"

#include <algorithm>
#include <cstddef>

#include "Core/Pools/ListPool.h"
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

}  // namespace Orvane::Features::Items
