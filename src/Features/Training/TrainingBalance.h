#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Repositories/BaseBalance.h"
#include "Core/Stats/StatType.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/Items/GeometricSeries.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Training {

// The gym's numbers: the designers' value tables for damage, health and regeneration (one entry per
// level 0 to 500), fixed formulas for the other lines, and geometric price curves whose totals follow
// the money the progression timeline earns by district 10.
class TrainingBalance : public Core::BaseBalance {
public:
    std::vector<double> damageValues;
    std::vector<double> healthValues;
    std::vector<double> regenValues;
    mutable Items::FindQMemo findQ;

    // The price of the level after `level` in "Money", rented from Core::ListPool<ResourceData>; "Money"
    // 0 for a stat without a line. Reads the context's timeline totals on every call.
    std::unique_ptr<GameResources::CostList> GetCost(Core::GameContext& ctx, Core::StatType statType,
                                                     int32_t level) const;
    std::unique_ptr<GameResources::CostList> GetDefaultCost(Core::GameContext& ctx, Core::StatType statType,
                                                            int32_t level) const;
    double GetPrice(Core::GameContext& ctx, Core::StatType statType, int32_t level) const;
    // The flat amount a line adds at `level`. Throws std::out_of_range when a table lacks the level.
    double GetValue(Core::StatType statType, int32_t level) const;
    // "Money" 5, rented.
    static std::unique_ptr<GameResources::CostList> GetMembershipCost();

    // Throws std::invalid_argument naming the table when one does not cover levels 0 to 500.
    void Validate() const;
};

}  // namespace Orvane::Features::Training
