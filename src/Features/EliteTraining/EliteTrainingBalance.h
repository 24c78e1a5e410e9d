#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Core/Repositories/BaseBalance.h"
#include "Core/Stats/StatType.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/Items/GeometricSeries.h"

namespace Orvane::Features::EliteTraining {

// The coffee shop's upgrade values and prices. The production businesses price their character lines
// with the same curve. Nobody publishes one: the context makes it on first request.
class EliteTrainingBalance : public Core::BaseBalance {
public:
    // Levels of one upgrade.
    int32_t maxLevel = 50;
    // Behind GetCost.
    mutable Items::FindQMemo findQ;

    // The modifier of `level`: the level itself for Damage, Health, Regen and Defense; a fixed step per
    // level, in single precision, for the others of the shop. Throws std::out_of_range ("statType") for a
    // stat the shop does not sell.
    static double GetValue(int32_t level, Core::StatType statType);
    // 5 "Wood", rented from Core::ListPool<ResourceData>; the caller releases it.
    static std::unique_ptr<GameResources::CostList> GetUnlockCost();
    // 1 to 20 for the resources of the production businesses, in their order. Throws std::out_of_range
    // ("currency") for any other.
    static int32_t GetBusinessCoef(std::string_view currency);
    // What `level` costs in `currency`: the 50 levels of a line add up to the currency's total. Throws
    // std::out_of_range naming "currency" or "statType".
    double GetPrice(std::string_view currency, Core::StatType statType, int32_t level) const;
    // The same as one entry {currency, price}, rented from Core::ListPool<ResourceData>; the caller
    // releases it.
    std::unique_ptr<GameResources::CostList> GetCost(std::string_view currency, Core::StatType statType,
                                                     int32_t level) const;
};

}  // namespace Orvane::Features::EliteTraining
