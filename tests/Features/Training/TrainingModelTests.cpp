/*
 * Exercises the gym's training lines in a booted game: what a level costs, what it gives the
 * player and which purchases go through. Prices and values come from the repository's balance; a
 * purchase turns them into less money, a higher level and a new modifier value, which in turn
 * moves the player's stat. The fixture boots a game for each test, so tests can change money and
 * levels freely. One test needs only a bare balance object, and the last one looks at the minimap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Features/Buildings/BuildingCore.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Minimap/IMapElement.h"
#include "Features/Simulation/SimulationCache.h"
#include "Features/Training/TrainingRepository.h"
#include "Features/Training/TrainingReward.h"
#include "Support/GameHarness.h"

using namespace Orvane;
using namespace Orvane::Features::Training;
using Orvane::Core::StatType;
using Orvane::Features::GameResources::ResourceData;
using Orvane::Features::GameResources::ResourcesRepository;

namespace {

// Gives -1 when the player has no such stat, which keeps a missing stat apart from one at 0.
double PlayerStat(Orvane::Features::Inventory::PlayerModel& player, StatType type) {
    Core::Stat* stat = nullptr;
    return Core::TryGetValue(player.stats, static_cast<int32_t>(type), stat) && stat != nullptr
               ? stat->Value()
               : -1.0;
}

// Takes over the cost list and returns it to the pool. The checks are EXPECT because ASSERT needs
// a function that returns void.
double Price(std::unique_ptr<Features::GameResources::CostList> cost) {
    EXPECT_EQ(cost->length, 1);
    EXPECT_EQ(cost->data[0].key, "Money");
    // Read before the release, after which the list belongs to the pool again.
    const double value = cost->data[0].value;
    Core::ListPool<ResourceData>::Release(std::move(cost));
    return value;
}

// The gym of the booted city, with its timeline-priced curves.
class TrainingModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        repository = ctx->Find<TrainingRepository>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use these
        // pointers unchecked.
        ASSERT_NE(repository, nullptr);
        gym = repository->First();
        ASSERT_NE(gym, nullptr);
        player = ctx->Find<Features::Inventory::PlayerModel>();
        ASSERT_NE(player, nullptr);
    }

    double Money() { return ResourcesRepository::Of(*ctx).ModelOf("Money").Amount(); }
    void Give(double money) {
        Features::GameResources::Add(ResourcesRepository::Of(*ctx), ResourceData("Money", money));
    }

    Tests::GameHarness game;
    // This pointer and the three below refer to objects of the booted game, and the fixture does
    // not free them.
    Core::GameContext* ctx = nullptr;
    TrainingRepository* repository = nullptr;
    TrainingModel* gym = nullptr;
    Features::Inventory::PlayerModel* player = nullptr;
};

TEST_F(TrainingModelTest, AFreshGymHasSixLinesAtLevelZeroInTheirOrder) {
    EXPECT_EQ(repository->dataModels->GetOrCreate("gym_0").upgrades->values.length, 6);
    EXPECT_FALSE(gym->IsUnlocked());
    EXPECT_FALSE(gym->IsAvailable());
    const StatType order[] = {StatType::Damage, StatType::Health,     StatType::Regen,
                              StatType::Speed,  StatType::CritChance, StatType::CritMult};
    ASSERT_EQ(gym->modifiers.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(gym->modifiers[i]->StatType(), order[i]);
        EXPECT_EQ(gym->modifiers[i]->modifier->name, "GYM");
        // The modifier exists before anything is bought and carries the level 0 value, so a
        // purchase changes a value already in place.
        EXPECT_EQ(gym->modifiers[i]->modifier->value, repository->balance->GetValue(order[i], 0));
    }
    EXPECT_EQ(gym->modifiers[1]->staticData->name, "Heath") << "what analytics receive";
}

TEST_F(TrainingModelTest, FirstLevelsCostTheFirstTermWhateverTheTimelineHolds) {
    // Shows that the timeline holds income, so the fixed first prices below are not merely what an
    // empty timeline would give.
    ASSERT_GT(ctx->Get<Features::Simulation::SimulationCache>()->GetTotals(10).TotalMoney, 0.0);
    struct Case {
        StatType stat;
        double price;
    };
    // Defense is not a line of this gym, yet its cost is still a list with one Money entry, at 0.
    for (const Case& c : {Case{StatType::Damage, 15}, Case{StatType::Health, 10}, Case{StatType::Regen, 24},
                          Case{StatType::CritChance, 2500}, Case{StatType::CritMult, 2500},
                          Case{StatType::Speed, 5}, Case{StatType::Defense, 0}}) {
        SCOPED_TRACE(static_cast<int32_t>(c.stat));
        EXPECT_DOUBLE_EQ(Price(repository->balance->GetCost(*ctx, c.stat, 0)), c.price);
    }
}

TEST_F(TrainingModelTest, EveryCurveAddsUpToItsTotal) {
    const double m10 = ctx->Get<Features::Simulation::SimulationCache>()->GetTotals(10).TotalMoney;
    struct Case {
        StatType stat;
        int32_t levels;
        double total;
    };
    // The price at level n buys level n + 1, so 50 levels are the prices at 0 to 49. Critical
    // chance starts at 2,500 and must add up to 2,000,000, an average of 40,000 a level.
    for (const Case& c : {Case{StatType::CritChance, 50, 2'000'000}, Case{StatType::Speed, 100, 250'000},
                          Case{StatType::Damage, 500, m10 / 12}}) {
        SCOPED_TRACE(static_cast<int32_t>(c.stat));
        double sum = 0;
        for (int32_t level = 0; level < c.levels; ++level)
            sum += Price(repository->balance->GetCost(*ctx, c.stat, level));
        // The tolerance grows with the total: 2 for 2,000,000 and 0.25 for 250,000.
        EXPECT_NEAR(sum, c.total, c.total * 1e-6);
    }
}

TEST(TrainingBalanceTest, FormulaLinesFollowTheirSteps) {
    TrainingBalance balance;
    struct Case {
        StatType stat;
        int32_t level;
        double value;
    };
    // The critical lines give 5 for the first level and 0.5 for each one after it, so level 50 is
    // 5 + 49 * 0.5 = 29.5. Speed gives 5 a level up to level 10 and 1 a level beyond, so level 100
    // is 50 + 90 = 140.
    for (const Case& c :
         {Case{StatType::CritChance, 0, 0}, Case{StatType::CritChance, 1, 5},
          Case{StatType::CritChance, 2, 5.5}, Case{StatType::CritMult, 50, 29.5}, Case{StatType::Speed, 0, 0},
          Case{StatType::Speed, 10, 50}, Case{StatType::Speed, 11, 51}, Case{StatType::Speed, 100, 140},
          Case{StatType::Defense, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int32_t>(c.stat) << " at " << c.level);
        EXPECT_DOUBLE_EQ(balance.GetValue(c.stat, c.level), c.value);
    }
    // Damage is looked up in a table, which is still empty here, while the lines above need no
    // data.
    EXPECT_THROW(balance.GetValue(StatType::Damage, 0), std::out_of_range) << "no table was read";
    // Levels 0 to 500 take 501 entries. Only the damage table is short, so it alone can cause the
    // refusal.
    balance.damageValues.assign(500, 1.0);
    balance.healthValues.assign(501, 1.0);
    balance.regenValues.assign(501, 1.0);
    EXPECT_THROW(balance.Validate(), std::invalid_argument) << "a table one level short";
}

TEST_F(TrainingModelTest, APurchasePaysThePriceHeldBeforeAndRaisesTheStatThroughItsModifier) {
    UpgradeModel& damage = *gym->Line(StatType::Damage);
    Give(1000);
    const double before = PlayerStat(*player, StatType::Damage);
    const double money = Money();
    // Taken before buying, because the cost follows the line's current level and would be a
    // different one after the first purchase.
    const double price = Price(damage.GetUpgradeCost(*ctx));
    ASSERT_TRUE(damage.TryUpgrade(*ctx, false));
    ASSERT_TRUE(damage.TryUpgrade(*ctx, false));
    EXPECT_EQ(damage.Level(), 2);
    const double second = Price(repository->balance->GetCost(*ctx, StatType::Damage, 1));
    EXPECT_DOUBLE_EQ(Money(), money - price - second);
    EXPECT_DOUBLE_EQ(damage.modifier->value, repository->balance->GetValue(StatType::Damage, 2));
    // The stat already contained the level 0 value, so it grows by the difference between levels 2
    // and 0, not by the whole modifier.
    EXPECT_DOUBLE_EQ(PlayerStat(*player, StatType::Damage),
                     before + damage.modifier->value - repository->balance->GetValue(StatType::Damage, 0));
    const std::vector<std::string> lines = game.AnalyticsLines();
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("\"Training\""), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("\"Damage\":\"2\""), std::string::npos) << lines.back();
}

TEST_F(TrainingModelTest, PurchasesThatCannotBePaidOrPassTheTopChangeNothing) {
    UpgradeModel& crit = *gym->Line(StatType::CritChance);
    const double money = Money();
    // The first level costs 2,500, so a balance below that is what makes the next purchase fail.
    ASSERT_LT(money, 2500);
    EXPECT_FALSE(crit.TryUpgrade(*ctx, false));
    EXPECT_EQ(crit.Level(), 0);
    EXPECT_EQ(Money(), money);

    // Writes the top level straight into the data instead of paying for 50 levels. With a billion
    // added, money can't be the reason for the refusals below.
    crit.data->level->Value(50);
    Give(1e9);
    EXPECT_TRUE(crit.IsMaxLevel());
    EXPECT_FALSE(crit.CanUpgrade(*ctx, false));
    EXPECT_FALSE(crit.TryUpgrade(*ctx, false));
    EXPECT_EQ(crit.Level(), 50);
}

TEST_F(TrainingModelTest, TheMembershipCostsFiveMoneyOnceOffered) {
    TrainingReward reward;
    reward.Construct(*ctx);
    EXPECT_EQ(reward.icon, "Dumbell");
    // Applying the reward only makes the membership available; the gym opens once TryUnlock has
    // been paid.
    reward.Apply(*ctx);
    EXPECT_TRUE(gym->IsAvailable());
    EXPECT_THROW(reward.ApplySilent(*ctx), std::logic_error);

    // Brings the balance to exactly 5, so paying must leave 0.
    Give(5 - Money());
    gym->TryUnlock(*ctx, false);
    EXPECT_TRUE(gym->IsUnlocked());
    EXPECT_EQ(Money(), 0);
    gym->TryUnlock(*ctx, false);
    EXPECT_EQ(Money(), 0) << "nothing is paid twice";
}

TEST_F(TrainingModelTest, TheDebugJumpSetsEveryLevelAndRefusesAShortSnapshot) {
    const SimulationTrainingData jump[] = {{StatType::Damage, 3},     {StatType::Health, 4},
                                           {StatType::Regen, 5},      {StatType::Speed, 11},
                                           {StatType::CritChance, 2}, {StatType::CritMult, 1}};
    // The rows follow the gym's own order of lines. Speed at 11 is worth 10 * 5 + 1 = 51, so the
    // jump has to refresh the modifier along with the level.
    repository->Set(jump);
    EXPECT_EQ(gym->Line(StatType::Speed)->Level(), 11);
    EXPECT_DOUBLE_EQ(gym->Line(StatType::Speed)->modifier->value, 51);
    // Five rows for six lines: a snapshot has to cover the whole gym.
    EXPECT_THROW(repository->Set(std::span(jump, 5)), std::invalid_argument);
    EXPECT_EQ(gym->Line(StatType::Damage)->Level(), 3);
}

}  // namespace

TEST_F(TrainingModelTest, TheGymAndTheAdvancedTrainingAreMarkedOnTheMinimapOnce) {
    std::vector<std::string> marked;
    // The bin can hold map elements of other kinds, so the cast below keeps just the buildings.
    const auto& elements = ctx->GetBin<Features::Minimap::IMapElement*>().elems;
    for (int32_t i = 0; i < elements.length; ++i)
        if (auto* building = dynamic_cast<Features::Buildings::BuildingCore*>(elements.data[i]))
            marked.push_back(building->BuildingKey());
    // A count of 0 would mean the building never reached the map, and 2 that it was added twice.
    for (const std::string& key : {gym->staticData->key, std::string("expensive_training")})
        EXPECT_EQ(std::count(marked.begin(), marked.end(), key), 1) << key;
}
