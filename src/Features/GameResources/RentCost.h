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

// A rented cost that goes back to the pool when it leaves scope.
struct RentedCost {
    std::unique_ptr<CostList> cost;

    RentedCost(std::unique_ptr<CostList> rented)
        : cost(std::move(rented)) {}  // NOLINT(google-explicit-constructor)
    RentedCost(const RentedCost&) = delete;
    RentedCost& operator=(const RentedCost&) = delete;
    ~RentedCost() {
        if (cost != nullptr)
            Core::ListPool<ResourceData>::Release(std::move(cost));
    }
};

// "15 Money", entries joined by " + ", for the console.
std::string CostText(const CostList& cost);

}  // namespace Orvane::Features::GameResources
