/*
 * Pins the numbers of the training's balance: what a tier costs, what a level is worth and what
 * the next level costs. Tier costs and level values come from static functions, while level prices
 * also read the district totals that a simulation cache puts in the context. One test supplies
 * totals made up for easy sums, another leaves them out to see what the prices fall back to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Features/AB/BalanceHelperService.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingBalance.h"
#include "Features/Simulation/SimulationCache.h"

using namespace Orvane;
using namespace Orvane::Features::ExpensiveTraining;
using Orvane::Core::StatType;

namespace {

TierUpgradeArgs Args(StatType stat, int32_t level) {
    TierUpgradeArgs args;
    args.statType = stat;
    args.lvl = level;
    return args;
}

TEST(ExpensiveTrainingBalanceTest, TierPricesTakeTheBusinessesResources) {
    struct Case {
        int32_t tier;
        const char* key;
        double value;
    };
    for (const Case& c : {Case{0, "Money", 50}, Case{1, "Logs", 10000}, Case{2, "TechSprings", 12000},
                          Case{3, "Concrete", 14000}, Case{4, "Clothes", 16000}}) {
        // The caller owns this list and returns it to the pool once key and value are read.
        std::unique_ptr<Features::GameResources::CostList> cost =
            ExpensiveTrainingBalance::GetTierUpCost(c.tier);
        EXPECT_EQ(cost->data[0].key, c.key);
        EXPECT_EQ(cost->data[0].value, c.value);
        Core::ListPool<Features::GameResources::ResourceData>::Release(std::move(cost));
    }
    // Tiers 0 to 4 each have a price for the step above them, so tier 5 is the first without one.
    EXPECT_THROW(ExpensiveTrainingBalance::GetTierUpCost(5), std::out_of_range) << "the top has no price";
}

TEST(ExpensiveTrainingBalanceTest, ValuesRunBandByBandBetweenTheReferenceDamages) {
    const double d110 = Features::AB::BalanceHelperService::CalculateItemDamageByItsParams(110, 11);
    const double d120 = Features::AB::BalanceHelperService::CalculateItemDamageByItsParams(120, 12);
    struct Case {
        StatType stat;
        int32_t level;
        double value;
    };
    // Levels 50 and 51 sit on either side of a band's edge: damage ends one band at d110 and opens
    // the next at 1.2 times that. The factors stay float literals on purpose, since 1.2f widened
    // to double differs from 1.2 by far more than EXPECT_DOUBLE_EQ allows.
    for (const Case& c :
         {Case{StatType::Damage, 0, 0}, Case{StatType::Damage, 1, 2000}, Case{StatType::Damage, 50, d110},
          Case{StatType::Damage, 51, d110 * 1.2f}, Case{StatType::Health, 1, 200000},
          Case{StatType::Health, 51, d110 * 10 * 1.2f}, Case{StatType::Regen, 1, d110 * 0.05f * 1.2f},
          Case{StatType::Defense, 50, d120 * 0.25 * 1.2f}, Case{StatType::EvasionChance, 150, 15},
          Case{StatType::AdditionalDropMultiplier, 300, 0.3f}, Case{StatType::DoubleShot, 10, 1.0f},
          Case{StatType::Speed, 10, 0}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int32_t>(c.stat) << " at " << c.level);
        EXPECT_DOUBLE_EQ(ExpensiveTrainingBalance::GetUpgradeValue(Args(c.stat, c.level)), c.value);
    }
}

TEST(ExpensiveTrainingBalanceTest, EachTiersLevelsCostTheirSliceOfTheMoneyBetweenDistricts) {
    Features::Simulation::SimulationCache cache;
    // Squares make each slice different: districts 10 and 12 are (144 - 100) * 1e9 = 44e9 apart,
    // 18 and 20 are 76e9 apart.
    for (int32_t district = 0; district <= 20; ++district)
        cache.districtTotals[district] = {1e9 * district * district, 0};
    Core::GameContext ctx;
    // The context is given a pointer to the local cache, which is declared first and so outlives
    // it.
    ctx.Set<Features::Simulation::SimulationCache>(&cache);
    const ExpensiveTrainingBalance balance;
    auto total = [&](int32_t district) { return cache.GetTotals(district).TotalMoney; };

    struct Curve {
        StatType stat;
        int32_t tier, first, count;
        double a1, sum;
    };
    // In these rows tier t takes the money between districts 8 + 2t and 10 + 2t, divided by a
    // number that depends on the tier. Tier 1 gets 44e9 / 6, about 7.33e9, for its 50 levels.
    for (const Curve& c :
         {Curve{StatType::Damage, 1, 0, 50, 1e6, (total(12) - total(10)) / 6},
          Curve{StatType::Health, 2, 50, 100, 2e6, (total(14) - total(12)) / 12},
          Curve{StatType::Regen, 2, 0, 50, 3e6, (total(14) - total(12)) / 12},
          Curve{StatType::AdditionalDropMultiplier, 4, 50, 100, 15e6, (total(18) - total(16)) / 18},
          Curve{StatType::DoubleShot, 5, 0, 50, 1e8, (total(20) - total(18)) / 21}}) {
        SCOPED_TRACE(c.tier);
        EXPECT_EQ(balance.GetUpgradePrice(ctx, Args(c.stat, c.first), c.tier), c.a1);
        double sum = 0;
        // The level passed is the one held before buying, so 0 to 49 are fifty purchases and the
        // first costs exactly a1.
        for (int32_t level = c.first; level < c.first + c.count; ++level)
            sum += balance.GetUpgradePrice(ctx, Args(c.stat, level), c.tier);
        EXPECT_NEAR(sum, c.sum, c.sum * 1e-9);
    }
    // A line that is not open at the tier answers 1, but a stat without a line answers 0.
    EXPECT_EQ(balance.GetUpgradePrice(ctx, Args(StatType::Regen, 3), 1), 1) << "closed at tier 1";
    EXPECT_EQ(balance.GetUpgradePrice(ctx, Args(StatType::Damage, 3), 0), 1);
    EXPECT_EQ(balance.GetUpgradePrice(ctx, Args(StatType::Speed, 3), 5), 0) << "no such line";
}

TEST(ExpensiveTrainingBalanceTest, FirstPricesNeedNoTimelineAndTooSmallASliceNeverGoesNegative) {
    Core::GameContext ctx;  // no district totals: every slice is 0
    const ExpensiveTrainingBalance balance;
    EXPECT_EQ(balance.GetUpgradePrice(ctx, Args(StatType::Damage, 0), 1), 1e6);
    EXPECT_EQ(balance.GetUpgradePrice(ctx, Args(StatType::Regen, 0), 2), 3e6);
    EXPECT_EQ(balance.GetUpgradePrice(ctx, Args(StatType::DoubleShot, 0), 5), 1e8);
    // Fifty levels starting at 1e6 cannot fit into a slice of 0; the price then stays flat instead
    // of falling from level to level.
    for (int32_t level = 1; level < 50; ++level)
        EXPECT_EQ(balance.GetUpgradePrice(ctx, Args(StatType::Damage, level), 1), 1e6) << level;
}

}  // namespace
