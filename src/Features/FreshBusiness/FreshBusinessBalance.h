#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Core/Repositories/BaseBalance.h"
#include "Core/Stats/StatType.h"
#include "Features/EliteTraining/EliteTrainingBalance.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/Items/GeometricSeries.h"

namespace Orvane::Features::Simulation {
class SimulationData;
}

namespace Orvane::Features::FreshBusiness {

// The numbers of the production businesses: what a unit of output is worth in money, what each upgrade
// level gives and costs, and the unlock prices. "Money" prices follow the timeline's income.
class FreshBusinessBalance : public Core::BaseBalance {
public:
    // The timeline's "Money" income per second at each district's timing, districts 1 to 20.
    std::array<double, 20> gps{};
    // The coffee shop's curve prices the character lines; without one, the balance's own.
    const EliteTraining::EliteTrainingBalance* coffeeShop = nullptr;
    // Behind every curve of GetUpgradeCost but the coffee shop's.
    mutable Items::FindQMemo findQ;

    // Samples the timeline. Throws std::runtime_error, naming the time, when an income there is not above
    // 0: every price of the chain would be 0 or undefined.
    void CalcAverageGps(const Simulation::SimulationData& data);
    // Money per unit of `currency`, a round figure. Throws std::out_of_range ("currency").
    double GetResFromMoney(std::string_view currency) const;
    // The index of the business making `currency` (1 to 20); 1 for "Money". Throws std::out_of_range
    // ("currency") for any other.
    static int32_t GetBusinessCoef(std::string_view currency);
    // The modifier an upgrade line gives at `level` of `maxLevel`; level 0 already counts.
    double GetUpgradeValue(std::string_view currency, Core::StatType type, int32_t level,
                           int32_t maxLevel) const;
    // The price of `level` as an amount of `currency`. Throws std::out_of_range naming "businessKey",
    // "currency" or "type".
    double GetUpgradePrice(std::string_view businessKey, std::string_view currency, Core::StatType type,
                           int32_t level, int32_t maxLevel) const;

    // The lists below hold one entry, rented from Core::ListPool<ResourceData>; the caller releases them.
    std::unique_ptr<GameResources::CostList> GetUpgradeCost(std::string_view businessKey,
                                                            std::string_view currency, Core::StatType type,
                                                            int32_t level, int32_t maxLevel) const;
    // Throws std::out_of_range ("businessKey").
    static std::unique_ptr<GameResources::CostList> GetUnlockCost(std::string_view businessKey);
    static std::unique_ptr<GameResources::CostList> GetLevelUpCost(int32_t level);
    static std::unique_ptr<GameResources::CostList> GetQueueSlotCost(int32_t slotNum);

private:
    const EliteTraining::EliteTrainingBalance& CoffeeShop() const {
        return coffeeShop != nullptr ? *coffeeShop : ownCoffeeShop_;
    }
    EliteTraining::EliteTrainingBalance ownCoffeeShop_;
};

}  // namespace Orvane::Features::FreshBusiness
