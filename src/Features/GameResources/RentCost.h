#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Core/Pools/ListPool.h"
#include "Features/GameResources/ResourceData.h"

namespace Orvane::Features::GameResources {

// A cost of one entry, rented from Core::ListPool<ResourceData>; the caller releases it.
inline std::unique_ptr<CostList> RentCost(std::string_view key, double value) {
    std::unique_ptr<CostList> cost = Core::ListPool<ResourceData>::Rent();
    Core::Add(*cost, ResourceData(std::string(key), value));
    return cost;
}

}  // namespace Orvane::Features::GameResources
