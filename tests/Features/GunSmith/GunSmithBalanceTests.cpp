/*
 * Checks the gun smith's numbers without booting a game: the weighted draw, the prices, the
 * experience per level and the rows that a provider reads. A balance comes from one of three
 * places: the default one, one computed from an invented timeline, or one filled with the shipped
 * rows through Shipped. Costs arrive as lists that belong to a pool, and every price check goes
 * through ExpectEntries, which hands the list back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/AssetObjects.h"
#include "Core/Pools/ListPool.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Repositories/Balance.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetError.h"
#include "Features/FeatureTypes.h"
#include "Features/GunSmith/GunSmithBalance.h"
#include "Features/GunSmith/GunSmithBalanceProvider.h"
#include "Features/GunSmith/WeightedPick.h"
#include "Features/Simulation/SimulationData.h"

using namespace Orvane;
using namespace Orvane::Features;
using namespace Orvane::Features::GunSmith;

namespace {

struct Entry {
    std::string key;
    double value;
};

// The release comes after the copying, since the pool may hand the same list to the next cost.
std::vector<Entry> Entries(std::unique_ptr<GameResources::CostList> cost) {
    std::vector<Entry> entries;
    for (int32_t i = 0; i < cost->length; ++i)
        entries.push_back({cost->data[i].key, cost->data[i].value});
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
    return entries;
}

void ExpectEntries(std::unique_ptr<GameResources::CostList> cost, const std::vector<Entry>& expected) {
    const std::vector<Entry> entries = Entries(std::move(cost));
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, expected[i].key);
        EXPECT_EQ(entries[i].value, expected[i].value);
    }
}

// A timeline with one step per district optimum time; district d has earned 10 d^2 item tokens.
Simulation::SimulationData Timeline(bool withTokens = true) {
    Simulation::SimulationData timeline;
    for (int32_t d = 0; d <= 20; ++d) {
        Simulation::SimulationStepData step;
        step.playTime = Core::Balance::DistrictToOptimumTime(d);
        step.resourcesData.push_back({"Money", 1, 0, 1000.0 * d, 0});
        // The extra 0.7 lets a test see that only the whole part counts. Without tokens the steps
        // carry Money alone, which the balance refuses.
        if (withTokens)
            step.resourcesData.push_back({"ItemToken", 0, 0, 10.0 * d * d + 0.7, 0});
        timeline.simulationStepsData.push_back(step);
    }
    return timeline;
}

// Uses each element as the index of its own weight, so the elements must lie within weights. The
// last function takes the place of the random draw and returns the fixed roll whatever the total
// is.
int Pick(std::span<const int> data, std::span<const float> weights, float roll) {
    return GetRandomElementWithIntervals<int>(
        data, [&](int element) { return weights[static_cast<std::size_t>(element)]; },
        [roll](float) { return roll; });
}

// The balance with the shipped designer rows.
GunSmithBalance Shipped() {
    Features::RegisterFeatureTypes();
    Engine::AssetDatabase::InitShipped();
    auto* provider = dynamic_cast<GunSmithBalanceProvider*>(
        &Core::AssetObjects::Load<Core::DataProvider>("GunSmith/GunSmithBalance"));
    EXPECT_NE(provider, nullptr);
    GunSmithBalance balance;
    // EXPECT does not stop the function, so this check keeps a failed cast from being followed;
    // the balance then stays empty.
    if (provider != nullptr) {
        balance.levelUpCosts = provider->levelUpCosts;
        balance.probabilities = provider->probabilities;
    }
    return balance;
}

}  // namespace

TEST(WeightedPick, TheFirstIntervalHoldingTheRollWins) {
    const int elements[] = {0, 1, 2};
    const float weights[] = {80, 20, 0};
    struct Case {
        float roll;
        int expected;
    };
    // The weights add up to the bounds 80, 100 and 100, and a roll equal to a bound belongs to it:
    // 80 gives element 0, 80.01 gives element 1, and 100 is taken by element 1 before element 2 is
    // reached.
    for (const Case& c : {Case{0, 0}, Case{40, 0}, Case{80, 0}, Case{80.01f, 1}, Case{100, 1}}) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(Pick(elements, weights, c.roll), c.expected);
    }
    // A zero weight in the middle is never drawn: its bound belongs to the element before.
    const float middleZero[] = {50, 0, 50};
    EXPECT_EQ(Pick(elements, middleZero, 50), 0);
    EXPECT_EQ(Pick(elements, middleZero, 50.5f), 2);
    const float zeros[] = {0, 0, 0};
    EXPECT_EQ(Pick(elements, zeros, 0), 0);
    EXPECT_EQ(Pick({}, weights, 0), 0);  // empty: a default element
}

TEST(WeightedPick, DrawsBetweenZeroAndTheTotalAndReturnsItsBoundsListOnEveryPath) {
    const int elements[] = {0, 1};
    const float weights[] = {3, 1};
    // Makes sure that a list lies idle in the pool. From an empty pool the first draw would have
    // to create one and hand it back, and the count would rise by one without any mistake.
    Core::ListPool<float>::Release(Core::ListPool<float>::Rent());
    const int32_t idle = Core::ListPool<float>::pool().cachedObjects.length;
    float total = -1;
    GetRandomElementWithIntervals<int>(
        std::span<const int>(elements), [&](int e) { return weights[e]; },
        [&](float t) {
            total = t;
            return 1.0f;
        });
    EXPECT_EQ(total, 4);
    EXPECT_EQ(Core::ListPool<float>::pool().cachedObjects.length, idle);
    // With no roll function given the draw is random, so just the range of the result can be
    // checked.
    for (int i = 0; i < 20; ++i) {
        const int picked = GetRandomElementWithIntervals<int>(std::span<const int>(elements),
                                                              [&](int e) { return weights[e]; });
        EXPECT_TRUE(picked == 0 || picked == 1);
    }
    EXPECT_EQ(Pick({}, weights, 0), 0);
    EXPECT_EQ(Core::ListPool<float>::pool().cachedObjects.length, idle);
}

TEST(GunSmithBalance, RollCostGrowsWithTheDayAndTheDistrictUpToItsCap) {
    GunSmithBalance balance;
    struct Case {
        int32_t district, amount, rollsToday;
        double cost;
    };
    // The rows fit min((5 + rolls today) * max(district, 1) * amount, 150) + district. District 4
    // with two rolls after one gives 6 * 4 * 2 + 4 = 52; district 2 with ten after three reaches
    // 160, is cut to 150 and ends at 152.
    for (const Case& c : {Case{2, 1, 3, 18}, Case{0, 1, 0, 5}, Case{0, 1, 7, 12}, Case{0, 1, 200, 150},
                          Case{2, 10, 3, 152}, Case{4, 2, 1, 52}}) {
        SCOPED_TRACE(testing::Message() << c.district << " " << c.amount << " " << c.rollsToday);
        ExpectEntries(balance.GetRollCost(99, c.district, c.amount, c.rollsToday), {{"ItemToken", c.cost}});
    }
    ExpectEntries(balance.GetRenovationCost(), {{"Money", 25}});
}

TEST(GunSmithBalance, TheShippedLevelUpRows) {
    const GunSmithBalance balance = Shipped();
    ExpectEntries(balance.GetLevelUpCost(0), {{"Wood", 0}});
    ExpectEntries(balance.GetLevelUpCost(1), {{"Wood", 0}, {"New_BaseballBat", 1}});
    ExpectEntries(balance.GetLevelUpCost(10), {{"Pizzas", 16800}, {"New_LaserGun", 1}});
    ExpectEntries(balance.GetLevelUpCost(11),
                  {{"Logs", 18600}, {"AppleJuice", 18600}, {"Suburb_Dual_Revolver", 1}});
    ExpectEntries(balance.GetLevelUpCost(15),
                  {{"Fuel", 25800}, {"Jewelry", 25800}, {"Suburb_Gravity_Gun", 1}});
    // Levels outside the rows, 16 and -1 here, get the largest int32_t as their price instead of
    // an error. A double holds that value exactly, so the comparison can be exact.
    const double most = std::numeric_limits<int32_t>::max();
    ExpectEntries(balance.GetLevelUpCost(16), {{"Money", most}});
    ExpectEntries(balance.GetLevelUpCost(-1), {{"Money", most}});
}

TEST(GunSmithBalance, RequiredExperienceComesFromTheTokenTotalsOfTheDistricts) {
    const Simulation::SimulationData timeline = Timeline();
    const GunSmithBalance balance(timeline);
    ASSERT_EQ(balance.itemTokenAmounts.size(), 21u);
    EXPECT_EQ(balance.itemTokenAmounts[3], 90);  // whole part of 90.7
    auto T = [](int32_t d) { return 10 * d * d; };
    struct Case {
        int32_t level;
        int32_t exp;
    };
    // Up to level 10 a level spans one district, from 11 on two: level 10 needs 1000 - 810 = 190,
    // level 11 needs 1440 - 1000 = 440. Level 1 adds 5 to the first total, and levels 0 and 15 get
    // the largest int32_t.
    for (const Case& c :
         {Case{1, T(1) + 5}, Case{2, T(2) - T(1)}, Case{10, T(10) - T(9)}, Case{11, T(12) - T(10)},
          Case{12, T(14) - T(12)}, Case{14, T(18) - T(16)}, Case{15, std::numeric_limits<int32_t>::max()},
          Case{0, std::numeric_limits<int32_t>::max()}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(balance.GetRequiredExp(c.level), c.exp);
    }
    EXPECT_THROW(GunSmithBalance{Timeline(false)}, std::runtime_error);
}

TEST(GunSmithBalance, TheShippedRarityTablesHaveARowPerRollLevel) {
    const GunSmithBalance balance = Shipped();
    const auto& rows = balance.probabilities;
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0][0].rarity, Inventory::Rarity::Common);
    EXPECT_EQ(rows[0][0].chance, 100);
    EXPECT_EQ(rows[1][1].chance, 20);
    // The first entry is not fixed at Common: row 13 begins at Epic and row 15 at Legendary, so an
    // entry has to be read by its rarity and not by its position.
    EXPECT_EQ(rows[12].front().rarity, Inventory::Rarity::Epic);
    EXPECT_EQ(rows[12].back().rarity, Inventory::Rarity::Antique);
    EXPECT_EQ(rows[14].front().rarity, Inventory::Rarity::Legendary);
    for (std::size_t i = 16; i < 20; ++i)
        for (std::size_t j = 0; j < rows[15].size(); ++j)
            EXPECT_EQ(rows[i][j].chance, rows[15][j].chance);
    // A roll of row 2 draws an uncommon only past the common's 80.
    const auto& row = rows[1];
    const auto pick = [&](float roll) {
        return GetRandomElementWithIntervals<ProbabilityData>(
                   row, [](const ProbabilityData& p) { return p.chance; }, [roll](float) { return roll; })
            .rarity;
    };
    EXPECT_EQ(pick(80), Inventory::Rarity::Common);
    EXPECT_EQ(pick(81), Inventory::Rarity::Uncommon);
}

TEST(GunSmithBalanceProvider, BadRowsAreRefusedNamingTheField) {
    // Each document has its own fault: a negative price, an unknown rarity, a negative chance, a
    // row with no entries, and no levelUpCosts.
    for (
        const char* json :
        {R"({"levelUpCosts": [[{"key": "Wood", "value": -1}]], "probabilities": [[{"rarity": "Common", "chance": 1}]]})",
         R"({"levelUpCosts": [], "probabilities": [[{"rarity": "Shiny", "chance": 1}]]})",
         R"({"levelUpCosts": [], "probabilities": [[{"rarity": "Common", "chance": -2}]]})",
         R"({"levelUpCosts": [], "probabilities": [[]]})", R"({"probabilities": []})"}) {
        SCOPED_TRACE(json);
        // Parsed outside the expectation, so the error has to come from ReadData and not from
        // malformed text.
        const auto document = Engine::AssetDocument::Parse(json, "GunSmith/Test.json");
        GunSmithBalanceProvider provider;
        EXPECT_THROW(provider.ReadData(document.Root()), Engine::AssetError);
    }
    // Without rows no level can be bought.
    const GunSmithBalance empty;
    ExpectEntries(empty.GetLevelUpCost(0), {{"Money", std::numeric_limits<int32_t>::max()}});
}

TEST(GunSmithBalance, ChanceCurveSharesSumToOne) {
    float sum = 0;
    for (int32_t rarity = 1; rarity <= 7; ++rarity)
        sum += GunSmithBalance::GetChance(rarity, 3);
    // The seven shares are rounded floats, so their sum is compared with a small tolerance.
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_GT(GunSmithBalance::GetChance(1, 1), GunSmithBalance::GetChance(2, 1));
    EXPECT_EQ(GunSmithBalance::GetChance(7, 1), 0.0f);  // below the minimum share
    EXPECT_EQ(GunSmithBalance::GetChance(0, 1), 0.0f);
}
