/*
 * Prices the production businesses and works out what their upgrades give. CalcAverageGps has to
 * run first, because gps starts as zeros and both the worth of a currency and the "Money" prices
 * are multiplied by it. Businesses are numbered from 1 in table order, and that number scales most
 * formulas and, less one, indexes gps and the table. The cost methods wrap the resulting amounts
 * in rented cost lists.
 */
#include "Features/FreshBusiness/FreshBusinessBalance.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Core/Repositories/Balance.h"
#include "Core/Utils/FloatExtension.h"
#include "Features/FreshBusiness/Private/FreshBusinessTable.h"
#include "Features/GameResources/RentCost.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::FreshBusiness {

namespace {

using Core::StatType;

// 1 to 20, the position of the business.
int32_t BusinessIndex(std::string_view businessKey) {
    for (std::size_t i = 0; i < FreshBusinessTable.size(); ++i)
        if (FreshBusinessTable[i].key == businessKey)
            return static_cast<int32_t>(i) + 1;
    throw std::out_of_range("businessKey");
}

// The business making `currency`, 1 to 20; 0 for none.
int32_t MakerOf(std::string_view currency) {
    // The first matching row wins. Since numbering starts at 1, callers can use the 0 for no maker
    // as a plain false.
    for (std::size_t i = 0; i < FreshBusinessTable.size(); ++i)
        if (FreshBusinessTable[i].outRes == currency)
            return static_cast<int32_t>(i) + 1;
    return 0;
}

}  // namespace

void FreshBusinessBalance::CalcAverageGps(const Simulation::SimulationData& data) {
    for (std::size_t i = 0; i < gps.size(); ++i) {
        const float timing = static_cast<float>(Core::Balance::DistrictTimings[i]);
        gps[i] = data.GetGps(timing, "Money");
        // Written as a negated comparison so that NaN is caught along with zero and negative
        // incomes. Entries sampled before the failing one keep their new values.
        if (!(gps[i] > 0.0) || !std::isfinite(gps[i]))
            throw std::runtime_error("The progression timeline's \"Money\" income at " +
                                     std::to_string(Core::Balance::DistrictTimings[i]) +
                                     " minutes must be above 0 to price the businesses");
    }
}

int32_t FreshBusinessBalance::GetBusinessCoef(std::string_view currency) {
    // Answered before the table search, so "Money" shares number 1 with the first business and is
    // valued with the first district's income.
    if (currency == "Money")
        return 1;
    if (const int32_t maker = MakerOf(currency))
        return maker;
    throw std::out_of_range("currency");
}

double FreshBusinessBalance::GetResFromMoney(std::string_view currency) const {
    const int32_t a = GetBusinessCoef(currency);
    // The double on the left keeps the whole expression in floating point. With a = 1 and an
    // income of 10 per second it gives 10 * 60 * 60 / 9000 = 4; fractions are rounded up before
    // CircleNumber.
    const double raw = gps[a - 1] * 60 * (20 * a + 40) / (1800 * a * 5);
    return Core::FloatExtension::CircleNumber(std::ceil(raw));
}

double FreshBusinessBalance::GetUpgradeValue(std::string_view currency, StatType type, int32_t level,
                                             int32_t maxLevel) const {
    // Tested before the type, so a line paid in "Hard" ignores its stat type and rises evenly to
    // 200 at maxLevel: level 3 of 10 gives 60.
    if (currency == "Hard")
        return maxLevel > 0 ? 200.0 / maxLevel * level : 0.0;  // a line without levels gives nothing
    switch (type) {
        case StatType::Damage:
        case StatType::Health:
        case StatType::Regen:
            return level;
        case StatType::Speed:
            // Level 0 gives 0.6 and level 50 gives 5.6.
            return 0.5f + 0.1f * static_cast<float>(level + 1);
        case StatType::Capacity: {
            const int32_t a = GetBusinessCoef(currency);
            // The amount grows with the currency's maker, not with the business that owns the
            // line. For maker 2 at level 5 the factor is 2 * (100 + 200) = 600.
            return GetResFromMoney(currency) * (a * (20 * level + 200));
        }
        case StatType::Efficiency:
            return 0.1 * level;
        default:
            return 0.0;
    }
}

double FreshBusinessBalance::GetUpgradePrice(std::string_view businessKey, std::string_view currency,
                                             StatType type, int32_t level, int32_t maxLevel) const {
    // Character lines leave here before businessKey is looked up, so an unknown business does not
    // throw for them.
    if (type == StatType::Damage || type == StatType::Health || type == StatType::Regen)
        return CoffeeShop().GetPrice(currency, type, level);
    const int32_t a = BusinessIndex(businessKey);
    int32_t b = 0;
    switch (type) {
        case StatType::Speed:
            b = 12;
            break;
        case StatType::Efficiency:
            b = 10;
            break;
        case StatType::Capacity:
            b = 9;
            break;
        default:
            throw std::out_of_range("type");
    }
    // A straight line instead of a curve, independent of maxLevel: business 3 at level 2 costs 3 *
    // 30 = 90.
    if (type == StatType::Efficiency && currency == "Hard")
        return a * (10 * level + 10);
    double sum = 0.0;
    double first = 2 * a + b;
    if (currency == "Money") {
        // Amounts are minutes of the business's own district income: the first level costs 2
        // minutes, and the sum handed to the solver falls from 485 minutes for business 1 to 200
        // for business 20.
        const double g = gps[a - 1];
        sum = g * (500 - 15 * a) * 60;
        first = g * 2 * 60;
    } else if (currency == "Hard") {
        sum = 1;
    } else if (const int32_t maker = MakerOf(currency)) {
        // The total belongs to the business that makes the currency, which need not be the one
        // being upgraded.
        sum = FreshBusinessTable[maker - 1].upgradeTotal;
    } else {
        throw std::out_of_range("currency");
    }
    // Level 0 costs exactly the first term, since any ratio to the power 0 is 1. Speed in business
    // 4, paid in a produced resource, starts at 2 * 4 + 12 = 20.
    return first * std::pow(findQ.Solve(sum, first, maxLevel), level);
}

std::unique_ptr<GameResources::CostList> FreshBusinessBalance::GetUpgradeCost(std::string_view businessKey,
                                                                              std::string_view currency,
                                                                              StatType type, int32_t level,
                                                                              int32_t maxLevel) const {
    // The price is computed before the rent call, so a bad key, currency or type throws with
    // nothing rented.
    return GameResources::RentCost(currency, GetUpgradePrice(businessKey, currency, type, level, maxLevel));
}

std::unique_ptr<GameResources::CostList> FreshBusinessBalance::GetUnlockCost(std::string_view businessKey) {
    // BusinessIndex counts from 1 and throws for an unknown key, so the row index is always within
    // the table.
    const FreshBusinessRow& row = FreshBusinessTable[BusinessIndex(businessKey) - 1];
    return GameResources::RentCost(row.unlockCurrency, row.unlockValue);
}

std::unique_ptr<GameResources::CostList> FreshBusinessBalance::GetLevelUpCost(int32_t level) {
    // Linear in the level: level 3 costs 300.
    return GameResources::RentCost("Hard", level * 100.0);
}

std::unique_ptr<GameResources::CostList> FreshBusinessBalance::GetQueueSlotCost(int32_t slotNum) {
    return GameResources::RentCost("Hard", slotNum * 100.0);
}

}  // namespace Orvane::Features::FreshBusiness
