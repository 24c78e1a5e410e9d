/*
 * Checks that remembering solved values leaves prices exactly as they would be when solved afresh.
 * The first test puts the memo beside the plain solver; the second builds balances in pairs,
 * switches remembering off in one of each pair and compares their prices bit for bit. Both sides
 * of a pair are fed the same input, so a difference can only come from the memo. The shipped
 * assets have to be initialised before the timeline is loaded, and the cache built and put in the
 * context before the advanced prices are asked for.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "Core/Context/AssetObjects.h"
#include "Core/Context/GameContext.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Features/EliteTraining/EliteTrainingBalance.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingBalance.h"
#include "Features/FreshBusiness/FreshBusinessBalance.h"
#include "Features/FreshBusiness/FreshBusinessConfig.h"
#include "Features/Items/GeometricSeries.h"
#include "Features/Simulation/SimulationCache.h"
#include "Features/Simulation/SimulationData.h"

using namespace Orvane;
using namespace Orvane::Features;
using Orvane::Core::StatType;

namespace {

TEST(FindQMemoTest, RemembersPerArgumentTripleAndAnswersAsTheSolverDoes) {
    Items::FindQMemo memo;
    const double q = memo.Solve(1800, 11, 50);
    // Comparing bits is stricter than comparing doubles, which would let 0.0 pass for -0.0. The
    // match also needs the memo to solve with this same tolerance and iteration limit.
    EXPECT_EQ(std::bit_cast<uint64_t>(q), std::bit_cast<uint64_t>(Items::FindQ(1800, 11, 50, 1e-7, 100)));
    // Fifty terms starting at 11, each q times the one before, add up to 1800: 11 * (q^50 - 1) /
    // (q - 1) with q = 1.042232 gives about 1800.
    EXPECT_NEAR(q, 1.042232, 1e-6);
    EXPECT_EQ(memo.Solve(1800, 11, 50), q);
    EXPECT_NE(memo.Solve(1800, 11, 49), q) << "another count is another curve";
    EXPECT_NE(memo.Solve(1800, 12, 50), q);
    // The two zeros compare equal but differ in their bits, so whichever way the memo tells its
    // arguments apart, both must get one answer. A NaN answer would fail here, as NaN is not equal
    // to itself.
    EXPECT_EQ(memo.Solve(-0.0, 11, 50), memo.Solve(0.0, 11, 50));
}

// Every price the shipped data can ask for, through a balance with and one without the memo, twice, so
// that a remembered answer is compared as well as a fresh one.
TEST(FindQMemoTest, MemoisedPricesEqualFreshOnesBitForBitOverTheShippedData) {
    Engine::AssetDatabase::InitShipped();
    const auto& timeline = Core::AssetObjects::Load<Simulation::SimulationData>("Simulation/SimulationData");
    Simulation::SimulationCache cache;
    cache.BuildCache(timeline);
    Core::GameContext ctx;
    // The context is given the address of a local, so the cache is declared before ctx and is
    // destroyed after it.
    ctx.Set<Simulation::SimulationCache>(&cache);

    EliteTraining::EliteTrainingBalance coffee, freshCoffee;
    freshCoffee.findQ.remember = false;
    FreshBusiness::FreshBusinessBalance business, freshBusiness;
    business.CalcAverageGps(timeline);
    freshBusiness.CalcAverageGps(timeline);
    // Each business balance gets the coffee balance with its own remember setting. Sharing one
    // would let remembered coffee prices into the fresh side.
    business.coffeeShop = &coffee;
    freshBusiness.coffeeShop = &freshCoffee;
    freshBusiness.findQ.remember = false;
    ExpensiveTraining::ExpensiveTrainingBalance advanced, freshAdvanced;
    freshAdvanced.findQ.remember = false;

    // A failed ASSERT_TRUE below ends the test at the first mismatch, so a difference that runs
    // through the whole data does not print thousands of failures.
    auto same = [](double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); };
    for (int pass = 0; pass < 2; ++pass) {
        for (const FreshBusiness::FreshBusinessConfig& config : FreshBusiness::BuildFreshBusinessConfigs())
            for (const FreshBusiness::FreshBusinessUpgradeConfig& line : config.upgradeConfigs)
                for (int32_t level = 0; level < line.maxLevel; ++level)
                    ASSERT_TRUE(same(business.GetUpgradePrice(line.businessKey, line.currencyKey,
                                                              line.statType, level, line.maxLevel),
                                     freshBusiness.GetUpgradePrice(line.businessKey, line.currencyKey,
                                                                   line.statType, level, line.maxLevel)))
                        << config.key << "/" << line.key << " " << level;
        for (const FreshBusiness::FreshBusinessConfig& config : FreshBusiness::BuildFreshBusinessConfigs())
            for (StatType stat : {StatType::Damage, StatType::Health, StatType::Regen, StatType::Defense,
                                  StatType::AttackRate, StatType::CritChance, StatType::CritMult,
                                  StatType::LifeStealPercent, StatType::EvasionChance})
                for (int32_t level = 0; level < coffee.maxLevel; ++level)
                    ASSERT_TRUE(same(coffee.GetPrice(config.outRes, stat, level),
                                     freshCoffee.GetPrice(config.outRes, stat, level)))
                        << config.outRes << " " << level;
        // Seven stats, six tiers and 751 levels make 31542 comparisons in a pass.
        for (StatType stat :
             {StatType::Damage, StatType::Health, StatType::Regen, StatType::Defense,
              StatType::AdditionalDropMultiplier, StatType::EvasionChance, StatType::DoubleShot})
            for (int32_t tier = 0; tier <= 5; ++tier)
                for (int32_t level = 0; level <= 750; ++level) {
                    ExpensiveTraining::TierUpgradeArgs args;
                    args.statType = stat;
                    args.lvl = level;
                    ASSERT_TRUE(same(advanced.GetUpgradePrice(ctx, args, tier),
                                     freshAdvanced.GetUpgradePrice(ctx, args, tier)))
                        << static_cast<int32_t>(stat) << " tier " << tier << " " << level;
                }
    }
}

}  // namespace
