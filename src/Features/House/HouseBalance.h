#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Repositories/BaseBalance.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/UI/SmallWindows.h"

namespace Orvane::Features::House {

// The house's tables: level-up costs, roll experience by roll level and the rarity chances of a roll by
// house level. Every cost list is rented from Core::ListPool<ResourceData>; the caller releases it.
class HouseBalance final : public Core::BaseBalance {
public:
    // Ten rows, one a house level from 1, each Common, Uncommon, Rare in percent.
    std::vector<std::vector<UI::ProbabilityData>> probabilities;
    int32_t expPerRoll = 1;

    HouseBalance();

    // "Money" 500.
    static std::unique_ptr<GameResources::CostList> GetRenovationCost();
    // From the current level to the next: 0 "Wood" at 0, then 1800 x level of one business output;
    // "Money" 2147483647, never affordable, past the table.
    static std::unique_ptr<GameResources::CostList> GetLevelUpCost(int32_t level);
    static std::unique_ptr<GameResources::CostList> GetRollCost(int32_t num);
    // 2147483647, never reached, outside roll levels 1 to 10.
    static int32_t GetRequiredExp(int32_t level);
    // The chance row a roll uses at the house level: a house never renovated rolls as at level 1.
    const std::vector<UI::ProbabilityData>& RowOf(int32_t houseLevel) const;
};

}  // namespace Orvane::Features::House
