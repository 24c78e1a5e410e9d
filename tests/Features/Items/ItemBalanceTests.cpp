/*
 * Pins down the number formulas behind items: damage, defensive stats, perks, bonuses, level caps
 * and prices. Most tests fill an ItemArgsData through the small helpers and compare one
 * ItemBalance getter with a value worked out by hand. Prices also depend on district totals, so
 * CostFixture registers a SimulationCache in a context and CostOf reads the two amounts from
 * there. FindQ, which solves for the growth ratio of a geometric series, is tested on its own, and
 * the last test derives tier prices from a money timeline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Features/AB/BalanceHelperService.h"
#include "Features/Items/GeometricSeries.h"
#include "Features/Items/ItemBalance.h"
#include "Features/Items/Private/ItemBalanceProvider.h"
#include "Features/Simulation/SimulationCache.h"
#include "Features/Simulation/SimulationData.h"

using namespace Orvane;
using namespace Orvane::Features;
using namespace Orvane::Features::Items;

namespace {

// Closed form of a1 + a1 q + a1 q^2 and so on over n terms, used to check FindQ from the other
// side: SeriesSum(60, 2, 3) is 60 x 7 = 420. q must not be 1, where the formula divides zero by
// zero.
double SeriesSum(double a1, double q, int32_t n) {
    return a1 * (std::pow(q, n) - 1) / (q - 1);
}

// Tier and rarity get the same number, so a getter may read either one. A test that needs to tell
// them apart has to overwrite one afterwards.
ItemArgsData Args(ItemType type, int32_t tier, int32_t lvl, int32_t variance = 0) {
    ItemArgsData a;
    a.itemType = type;
    a.tier = tier;
    a.rarity = tier;
    a.lvl = lvl;
    a.variance = variance;
    return a;
}

ItemArgsData Weapon(WeaponType type, int32_t rarity) {
    ItemArgsData a = Args(ItemType::Weapon, rarity, 1);
    a.weaponType = type;
    return a;
}

ItemArgsData Keyed(const char* key, ItemType type, int32_t rarity) {
    ItemArgsData a = Args(type, rarity, 1);
    a.key = key;
    return a;
}

struct Cost {
    double stones;
    double money;
};

// Also checks the layout on every call: exactly two entries, stones first and money second. The
// values are copied into a plain struct before the list goes back to the pool, so callers have
// nothing to release.
Cost CostOf(const ItemBalance& balance, Core::GameContext& ctx, const ItemArgsData& a) {
    std::unique_ptr<GameResources::CostList> cost = balance.GetCost(ctx, a);
    EXPECT_EQ(cost->length, 2);
    EXPECT_EQ(cost->data[0].key, "SharpeningStone");
    EXPECT_EQ(cost->data[1].key, "Money");
    const Cost result{cost->data[0].value, cost->data[1].value};
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
    return result;
}

// District totals of a small economy: the ratio fits need sums well above first term x terms.
struct CostFixture : testing::Test {
    Core::GameContext ctx;
    Simulation::SimulationCache cache;
    ItemBalance balance;

    void SetUp() override {
        // Each pair is money, then stones. For the first band 240000 / 24 = 10000 money and 6000 /
        // 6 = 1000 stones are spread over 39 levels. Flat prices of 10 and 3 would add up to only
        // 390 and 117, so both curves have to grow.
        cache.districtTotals[4] = {240000, 6000};
        cache.districtTotals[10] = {2400000, 60000};
        cache.districtTotals[20] = {24000000, 600000};
        ctx.Set<Simulation::SimulationCache>(&cache);
    }
};

}  // namespace

TEST(FindQ, SolvesTheRatioOfTheSeriesAndTakesNoStepWithoutIterations) {
    // The arguments are the wanted sum, the first term and the number of terms. Ten flat terms of
    // 60 make 600, and a ratio of 1.1 makes about 956, so reaching 25000 needs a ratio above 1.1.
    const double q = FindQ(25000, 60, 10);
    EXPECT_NEAR(SeriesSum(60, q, 10), 25000, 1e-4);
    EXPECT_GT(q, 1.1);
    // The last two arguments are the tolerance and the iteration limit. With a limit of zero or
    // below the loop never runs and the starting guess of 1.1 comes back.
    EXPECT_DOUBLE_EQ(FindQ(25000, 60, 10, 1e-7, 0), 1.1);
    EXPECT_DOUBLE_EQ(FindQ(25000, 60, 10, 1e-7, -3), 1.1);
    // A sum below a1 x n asks for a shrinking series.
    EXPECT_LT(FindQ(300, 60, 10), 1.0);
}

TEST(ItemBalance, DamageIsTheLevelAtTierZeroAndTheBaseCurveAbove) {
    ItemBalance balance;
    EXPECT_DOUBLE_EQ(balance.GetDamage(Args(ItemType::Weapon, 0, 3)), 3);
    EXPECT_NEAR(balance.GetDamage(Args(ItemType::Weapon, 1, 1)), 1.0 / 36 + 31, 1e-9);
    // The curve rises with tier and level.
    EXPECT_GT(balance.GetDamage(Args(ItemType::Weapon, 2, 1)),
              balance.GetDamage(Args(ItemType::Weapon, 1, 1)));
    EXPECT_GT(balance.GetDamage(Args(ItemType::Weapon, 2, 20)),
              balance.GetDamage(Args(ItemType::Weapon, 2, 19)));
    // The helper takes the level first and the tier second, as the next line shows: (3, 0) gives
    // 3, the level at tier zero. Both entry points must agree on the curve.
    EXPECT_NEAR(AB::BalanceHelperService::CalculateItemDamageByItsParams(1, 1), 1.0 / 36 + 31, 1e-9);
    EXPECT_DOUBLE_EQ(AB::BalanceHelperService::CalculateItemDamageByItsParams(3, 0), 3);
}

TEST(ItemBalance, DefensiveStatsFollowTheVarianceAndTheTypeWeights) {
    ItemBalance balance;
    struct Case {
        ItemType type;
        int32_t variance;
        double health, regen, defense;  // factors of the base value
    };
    // The variance picks two of the three stats: 0 regen and defense, 1 health and regen, 2 health
    // and defense; another number, such as 7, acts like 0. Each picked stat is its own factor (10,
    // 0.05 or 0.25) times a weight of the type. Body with variance 1 gets 10 x 0.51 = 5.1 times
    // the base in health, 0.05 x 0.15 = 0.0075 times in regen, and no defense.
    for (const Case& c : {Case{ItemType::Body, 0, 0, 0.05 * 0.51, 0.25 * 0.15},
                          Case{ItemType::Body, 1, 10 * 0.51, 0.05 * 0.15, 0},
                          Case{ItemType::Body, 2, 10 * 0.15, 0, 0.25 * 0.51},
                          Case{ItemType::Body, 7, 0, 0.05 * 0.51, 0.25 * 0.15},
                          Case{ItemType::Helmet, 1, 10 * 0.23, 0.05 * 0.43, 0},
                          Case{ItemType::Boots, 2, 10 * 0.27, 0, 0.25 * 0.39},
                          Case{ItemType::Armor, 0, 0, 0.05 * 0.41, 0.25 * 0.25},
                          Case{ItemType::Gloves, 1, 10 * 0.26, 0.05 * 0.40, 0}}) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " variance " << c.variance);
        const ItemArgsData a = Args(c.type, 4, 12, c.variance);
        const double base = ItemBalance::GetBaseValue(a);
        // The tolerance scales with the base value, so it stays a relative error whatever size the
        // curve gives at tier 4, level 12.
        EXPECT_NEAR(balance.GetHealth(a), c.health * base, 1e-6 * base);
        EXPECT_NEAR(balance.GetRegen(a), c.regen * base, 1e-6 * base);
        EXPECT_NEAR(balance.GetDefense(a), c.defense * base, 1e-6 * base);
    }
    // Types without defensive weights, weapons and unknown numbers alike, throw instead of
    // returning zero, so callers must ask only for types that have these stats.
    EXPECT_THROW(balance.GetHealth(Args(ItemType::Weapon, 1, 1)), std::out_of_range);
    EXPECT_THROW(balance.GetRegen(Args(static_cast<ItemType>(9), 1, 1)), std::out_of_range);
    EXPECT_THROW(balance.GetPercentHealthBonus(Args(ItemType::Weapon, 3, 1)), std::out_of_range);
    // Tier 3 and rarity 3 together give 15 + 30 = 45.
    EXPECT_DOUBLE_EQ(balance.GetSpeed(Args(ItemType::Boots, 3, 1)), 3 * 5 + 3 * 10);
}

TEST(ItemBalance, DamageMultiplierAndAttackRateByWeaponType) {
    ItemBalance balance;
    struct Case {
        WeaponType type;
        int32_t rarity;
        double mult;
        double rate;
    };
    // The rates are float literals on purpose: 0.88f widened to double differs from 0.88 by more
    // than EXPECT_DOUBLE_EQ allows. Multipliers do not rise steadily with rarity, as the rocket
    // launcher goes from 125 at 5 to -15 at 6. Types such as Fist and None get the neutral pair,
    // multiplier 0 and rate 1.
    for (const Case& c :
         {Case{WeaponType::Knuckles, 1, -5, 0.88f}, Case{WeaponType::Knuckles, 2, 10, 0.88f},
          Case{WeaponType::Pistol, 2, 10, 0.9f}, Case{WeaponType::Pistol, 3, 30, 0.9f},
          Case{WeaponType::RocketLauncher, 5, 125, 2.3f}, Case{WeaponType::RocketLauncher, 6, -15, 2.3f},
          Case{WeaponType::Uzi, 1, -86, 0.1f}, Case{WeaponType::Fist, 1, 0, 1},
          Case{WeaponType::None, 1, 0, 1}, Case{WeaponType::Flamethrower, 1, 0, 1},
          Case{WeaponType::SuperSniper, 1, 300, 1.9f}, Case{WeaponType::ScrapSword, 1, 250, 1.4f},
          Case{WeaponType::DualRevolver, 1, -85, 0.25f}, Case{static_cast<WeaponType>(18), 1, -99, 1}}) {
        SCOPED_TRACE(testing::Message() << "weapon " << static_cast<int>(c.type) << " rarity " << c.rarity);
        EXPECT_DOUBLE_EQ(balance.GetDamageMult(Weapon(c.type, c.rarity)), c.mult);
        EXPECT_DOUBLE_EQ(balance.GetAttackRate(Weapon(c.type, c.rarity)), c.rate);
    }
}

TEST(ItemBalance, PerksOpenAtRarityThreeForTheirKeysOnly) {
    ItemBalance balance;
    // The same item one rarity apart shows the threshold: nothing at 2, then 3 percent at 3.
    EXPECT_EQ(balance.GetWeaponBasedAttackSpeedPercent(Keyed("Gloves2", ItemType::Gloves, 2)), 0);
    EXPECT_EQ(balance.GetWeaponBasedAttackSpeedPercent(Keyed("Gloves2", ItemType::Gloves, 3)), 3);
    EXPECT_EQ(balance.GetWeaponBasedAttackSpeedPercent(Keyed("Gloves3", ItemType::Gloves, 5)), 0);
    EXPECT_EQ(balance.GetWeaponBasedDoubleShotChance(Keyed("Jacket_2", ItemType::Body, 4)), 4);
    EXPECT_EQ(balance.GetWeaponBasedCriticalDamageChance(Keyed("Helmet", ItemType::Helmet, 6)), 6);
    // This perk grows three times as fast as the rarity: 3 x 4 = 12.
    EXPECT_EQ(balance.GetWeaponBasedCriticalDamageMultiplier(Keyed("Hat", ItemType::Helmet, 4)), 12);
    EXPECT_EQ(balance.GetEvasionChance(Keyed("TShirt", ItemType::Body, 3)), 3);
    EXPECT_DOUBLE_EQ(balance.GetItemDropMult(Keyed("Sneakers", ItemType::Boots, 5)), 5 * 0.03f);
    EXPECT_DOUBLE_EQ(balance.GetLifeStealPercent(Keyed("Jacket", ItemType::Body, 3)), 3 * 0.1f);
    // Keys are matched by exact case, so "jacket" does not get the perk that "Jacket" has in the
    // line above.
    EXPECT_EQ(balance.GetLifeStealPercent(Keyed("jacket", ItemType::Body, 3)), 0);
}

TEST(ItemBalance, PercentBonusesByTypeAndVarianceAreZeroAtRarityOne) {
    ItemBalance balance;
    struct Case {
        ItemType type;
        int32_t variance;
        double health, damage, regen, defence;  // at rarity 4
    };
    // Every row expects exactly one bonus and three zeros, which also catches a bonus that shows
    // up under a second stat. Damage is worth 16 at rarity 4 where the others are worth 20.
    for (const Case& c : {Case{ItemType::Helmet, 0, 0, 0, 20, 0}, Case{ItemType::Helmet, 1, 0, 16, 0, 0},
                          Case{ItemType::Helmet, 2, 0, 0, 0, 20}, Case{ItemType::Body, 1, 20, 0, 0, 0},
                          Case{ItemType::Body, 2, 0, 16, 0, 0}, Case{ItemType::Body, 3, 0, 0, 0, 20},
                          Case{ItemType::Gloves, 2, 0, 16, 0, 0}, Case{ItemType::Boots, 1, 0, 16, 0, 0},
                          Case{ItemType::Boots, 2, 20, 0, 0, 0}, Case{ItemType::Boots, 0, 0, 0, 20, 0},
                          Case{ItemType::Armor, 1, 0, 0, 20, 0}, Case{ItemType::Armor, 2, 20, 0, 0, 0},
                          Case{ItemType::Armor, 0, 0, 0, 0, 20}}) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " variance " << c.variance);
        ItemArgsData a = Args(c.type, 4, 1, c.variance);
        EXPECT_DOUBLE_EQ(balance.GetPercentHealthBonus(a), c.health);
        EXPECT_DOUBLE_EQ(balance.GetPercentDamageBonus(a), c.damage);
        EXPECT_DOUBLE_EQ(balance.GetPercentRegenBonus(a), c.regen);
        EXPECT_DOUBLE_EQ(balance.GetPercentDefenceBonus(a), c.defence);
        // Only the rarity changes while the tier stays 4, so the bonuses must follow rarity and
        // not tier.
        a.rarity = 1;
        EXPECT_EQ(balance.GetPercentHealthBonus(a) + balance.GetPercentDamageBonus(a) +
                      balance.GetPercentRegenBonus(a) + balance.GetPercentDefenceBonus(a),
                  0);
    }
}

TEST(ItemBalance, MaxLevelIsFiveAtTierZeroElseTenPerTier) {
    ItemBalance balance;
    // Ten per tier would leave tier zero with no levels at all, so it has its own limit of 5.
    EXPECT_EQ(balance.GetMaxLevel(Args(ItemType::Weapon, 0, 1)), 5);
    EXPECT_EQ(balance.GetMaxLevel(Args(ItemType::Weapon, 1, 1)), 10);
    EXPECT_EQ(balance.GetMaxLevel(Args(ItemType::Helmet, 7, 1)), 70);
}

TEST_F(CostFixture, TierZeroCostsThreeStonesPerLevelAndTenMoney) {
    // Level 4 costs 3 x 4 = 12 stones. Tier zero does not use the fitted curves of the higher
    // tiers.
    const Cost cost = CostOf(balance, ctx, Args(ItemType::Weapon, 0, 4));
    EXPECT_EQ(cost.stones, 12);
    EXPECT_EQ(cost.money, 10);
}

TEST_F(CostFixture, AboveTierZeroTheCostDependsOnTheLevelAlone) {
    // The levels lie on both sides of the band borders, 39 and 40, 99 and 100, with some inside
    // the bands. Comparing a weapon of tier 3 with a helmet of tier 9 shows that neither type nor
    // tier enters the price.
    for (int32_t level : {1, 2, 39, 40, 99, 100, 140}) {
        SCOPED_TRACE(level);
        const Cost a = CostOf(balance, ctx, Args(ItemType::Weapon, 3, level));
        const Cost b = CostOf(balance, ctx, Args(ItemType::Helmet, 9, level));
        EXPECT_EQ(a.stones, b.stones);
        EXPECT_EQ(a.money, b.money);
    }
    // The first level costs the series' first terms, 3 stones and 10 money, whatever the totals
    // are.
    const Cost first = CostOf(balance, ctx, Args(ItemType::Weapon, 1, 1));
    EXPECT_EQ(first.stones, 3);
    EXPECT_EQ(first.money, 10);
}

TEST_F(CostFixture, EachBandSumsToItsShareOfTheDistrictTotals) {
    double stones = 0;
    double money = 0;
    // Levels 1 to 39 make up the first band, fitted to the totals of entry 4. They should add up
    // to about 1000 stones and 10000 money, with 5 percent (50 and 500) allowed for rounding.
    for (int32_t level = 1; level <= 39; ++level) {
        const Cost cost = CostOf(balance, ctx, Args(ItemType::Weapon, 2, level));
        stones += cost.stones;
        money += cost.money;
    }
    // Rounding each price to a round figure moves the sums a little.
    EXPECT_NEAR(stones, 6000.0 / 6, 0.05 * 6000 / 6);
    EXPECT_NEAR(money, 240000.0 / 24, 0.05 * 240000 / 24);
    // The second band starts where the first ends.
    EXPECT_GT(CostOf(balance, ctx, Args(ItemType::Weapon, 2, 40)).money,
              CostOf(balance, ctx, Args(ItemType::Weapon, 2, 39)).money);
}

TEST_F(CostFixture, NewDistrictTotalsRefitTheCurves) {
    const Cost before = CostOf(balance, ctx, Args(ItemType::Weapon, 2, 20));
    // The same balance has already priced an item, so a fit kept from that call must be dropped
    // when the totals change. Doubled totals with an unchanged first price need a larger ratio,
    // which raises level 20.
    cache.districtTotals[4] = {480000, 12000};
    const Cost after = CostOf(balance, ctx, Args(ItemType::Weapon, 2, 20));
    EXPECT_GT(after.stones, before.stones);
    EXPECT_GT(after.money, before.money);
}

TEST(ItemBalanceProvider, PricesTheTiersFromTheMoneyIncomeRoundedHalfToEven) {
    Simulation::SimulationData timeline;
    // Builds one timeline step with a play time and a money income; the income's remaining fields
    // stay zero.
    auto step = [](float time, double gps) {
        Simulation::SimulationStepData s;
        s.playTime = time;
        s.resourcesData = {{"Money", gps, 0, 0, 0}};
        return s;
    };
    // Binary-exact incomes: 0.625 x 60 = 37.5 and 0.875 x 60 = 52.5 go to the even neighbour.
    timeline.simulationStepsData = {step(5, 0.25), step(40, 0.625), step(120, 1.25), step(225, 0.875),
                                    step(2600, 2)};
    ItemBalance balance;
    ItemBalanceProvider::FillCosts(balance, timeline);
    // Index 0 is a fixed 1 and not the first step's 0.25 x 60 = 15. The others are income x 60,
    // and the two halves go opposite ways: 37.5 up to 38, 52.5 down to 52. Rounding half up would
    // give 53.
    EXPECT_EQ(balance.NominalCost[0], 1);
    EXPECT_EQ(balance.NominalCost[1], 38);
    EXPECT_EQ(balance.NominalCost[2], 75);
    EXPECT_EQ(balance.NominalCost[3], 52);
    EXPECT_EQ(balance.NominalCost[15], 120);
    // Upgrade prices are income x 1800, taken before any rounding: 0.625 x 1800 = 1125, whereas
    // thirty times the rounded 38 would be 1140. Index 0 does follow its step here, 0.25 x 1800 =
    // 450.
    EXPECT_EQ(balance.UpgradeCost[0], 450);
    EXPECT_EQ(balance.UpgradeCost[1], 1125);
    EXPECT_EQ(balance.UpgradeCost[2], 2250);
}
