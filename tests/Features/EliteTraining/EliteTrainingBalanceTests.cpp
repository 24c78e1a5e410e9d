/*
 * Pins the numbers of the elite training shop: what a level costs in each currency, what a level
 * is worth for each stat, and which names are refused. GetPrice gives one price as a number, while
 * GetCost wraps it in a rented list that the caller hands back. The prices follow a curve set by a
 * first price and a fixed total over fifty levels, so the tests check both single points and whole
 * sums.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Pools/ListPool.h"
#include "Features/EliteTraining/EliteTrainingBalance.h"
#include "Support/ErrorText.h"

using namespace Orvane;
using Orvane::Core::StatType;
using Orvane::Features::EliteTraining::EliteTrainingBalance;

namespace {

constexpr StatType ShopStats[] = {StatType::Damage,   StatType::Health,           StatType::Regen,
                                  StatType::Defense,  StatType::AttackRate,       StatType::CritChance,
                                  StatType::CritMult, StatType::LifeStealPercent, StatType::EvasionChance};

TEST(EliteTrainingBalanceTest, TheWoodDamageCurveStartsAt12AndAddsUpTo15000) {
    const EliteTrainingBalance balance;
    std::unique_ptr<Features::GameResources::CostList> cost = balance.GetCost("Wood", StatType::Damage, 0);
    ASSERT_EQ(cost->length, 1);
    EXPECT_EQ(cost->data[0].key, "Wood");
    EXPECT_EQ(cost->data[0].value, 12.0);
    // The list was rented for the caller, so it goes back to its pool by move; cost is empty
    // afterwards and must not be read again.
    Core::ListPool<Features::GameResources::ResourceData>::Release(std::move(cost));

    // Each level multiplies the price by one ratio, about 1.102 here: 12 * 1.102 = 13.224 at level
    // 1, and 12 * 1.102^10 is about 31.69 at level 10.
    EXPECT_NEAR(balance.GetPrice("Wood", StatType::Damage, 1), 13.224, 1e-3);
    EXPECT_NEAR(balance.GetPrice("Wood", StatType::Damage, 10), 31.69, 5e-3);
    EXPECT_NEAR(balance.GetPrice("Wood", StatType::Damage, 49), 1399.13, 5e-3);
    EXPECT_EQ(balance.GetPrice("Jewelry", StatType::AttackRate, 0), 300.0);
    EXPECT_NEAR(balance.GetPrice("Jewelry", StatType::AttackRate, 1) / 300.0, 1.05743, 1e-5);
}

TEST(EliteTrainingBalanceTest, TheFiftyPricesOfEveryLineAddUpToTheCurrencysTotal) {
    const EliteTrainingBalance balance;
    const std::pair<const char*, double> totals[] = {
        {"Wood", 15000},         {"Apples", 30000},     {"Metals", 45000},    {"Saw", 60000},
        {"Ingots", 75000},       {"Chemicals", 90000},  {"Pills", 115000},    {"Flour", 130000},
        {"Pizzas", 140000},      {"Pies", 150000},      {"Logs", 155000},     {"AppleJuice", 150000},
        {"TechSprings", 140000}, {"Bricks", 130000},    {"Concrete", 105000}, {"Powder", 100000},
        {"Clothes", 95000},      {"SuperFlour", 90000}, {"Fuel", 85000},      {"Jewelry", 80000}};
    // The coefficient is the currency's place in the table counted from 1, so Wood is 1 and
    // Jewelry is 20; reordering the rows breaks the check below.
    for (int32_t coef = 1; coef <= 20; ++coef) {
        const auto& [currency, total] = totals[coef - 1];
        EXPECT_EQ(EliteTrainingBalance::GetBusinessCoef(currency), coef);
        // Stats may start at different prices within a currency, yet each of the nine lines has to
        // reach the same total.
        for (StatType stat : ShopStats) {
            double sum = 0;
            for (int32_t level = 0; level < 50; ++level)
                sum += balance.GetPrice(currency, stat, level);
            // The tolerance is relative, a billionth of the total, so prices rounded for display
            // would not pass.
            EXPECT_NEAR(sum, total, total * 1e-9) << currency << " " << static_cast<int32_t>(stat);
        }
    }
}

TEST(EliteTrainingBalanceTest, ValuesAreTheLevelOrSinglePrecisionStepsOfIt) {
    struct Case {
        int32_t level;
        StatType stat;
        double value;
    };
    // The comparison is exact: three crit steps of 0.2 in float widen to 0.6000000238418579, and
    // the same sum done in double would fail.
    for (const Case& c : {Case{7, StatType::Defense, 7.0}, Case{3, StatType::CritMult, 0.6000000238418579},
                          Case{10, StatType::AttackRate, static_cast<double>(10.0f * 0.1f)},
                          Case{10, StatType::LifeStealPercent, static_cast<double>(10.0f * 0.02f)}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(EliteTrainingBalance::GetValue(c.level, c.stat), c.value);
    }
}

TEST(EliteTrainingBalanceTest, AStatOrCurrencyTheShopDoesNotSellIsNamed) {
    const EliteTrainingBalance balance;
    // The expected text is just the name of the refused argument, and the exception has to be
    // std::out_of_range.
    auto message = [](auto call) { return Tests::ErrorText<std::out_of_range>(call); };
    EXPECT_EQ(message([] { EliteTrainingBalance::GetValue(1, StatType::Speed); }), "statType");
    EXPECT_EQ(message([&] { balance.GetPrice("Wood", StatType::Speed, 1); }), "statType");
    EXPECT_EQ(message([&] { balance.GetPrice("Money", StatType::Damage, 1); }), "currency");
    EXPECT_EQ(message([] { EliteTrainingBalance::GetBusinessCoef("Hard"); }), "currency");

    std::unique_ptr<Features::GameResources::CostList> unlock = EliteTrainingBalance::GetUnlockCost();
    EXPECT_EQ(unlock->data[0].key, "Wood");
    EXPECT_EQ(unlock->data[0].value, 5.0);
    Core::ListPool<Features::GameResources::ResourceData>::Release(std::move(unlock));
}

}  // namespace
