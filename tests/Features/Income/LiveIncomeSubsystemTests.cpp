/*
 * Runs the live income estimate frame by frame over a small hand-computed world and checks the
 * rates it leaves in the spawner models and the resource records. SetUp fills the player, the
 * resources and three spawner configs; Start turns the configs into models in the context's bin
 * and only then wakes the subsystem. A test changes configs, stats or businesses, calls Tick and
 * reads the outcome through Spawn and Gps. Most expected numbers follow from the figures given
 * above the fixture.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Context/KeyBin.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/StringHash.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"
#include "Features/GameResources/ResourcesFixture.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GunSmith/GunSmithModel.h"
#include "Features/Income/LiveIncomeSubsystem.h"
#include "Features/Inventory/PlayerFixture.h"
#include "Features/ItemDrop/ItemDropRepository.h"
#include "Features/Simulation/SimulationSubsystem.h"

namespace Orvane::Features::Income {
namespace {

using Core::StatType;
using Enemies::Difficulty;
using Enemies::EnemySpawnConfig;
using Enemies::EnemySpawnModel;

constexpr double Infinity = std::numeric_limits<double>::infinity();

// A player of Damage 100 (so 100 damage a second), 100 health and Speed 10 (280 seconds between groups)
// in district 1, next to three spawners:
// - "Punk", district 1: 3 enemies of Damage 1 and 1000 health, 120 Money every 60 seconds. The player
//   kills the group in 30 s, the group the player in 100 / (1 x 2 fighting) = 50 s: Normal, farmed in
//   310 s, so min(120 / 60, 120 / 310) = 120 / 310 Money a second.
// - "Courier", district 1, special: 1 enemy of Damage 0.5 and 500 health, 10 Money and three tokens every
//   100 seconds: 5 s against 200 s, Easy, farmed in 285 s.
// - "Farmer", district 2: beyond the player, never estimated.
class LiveIncomeTest : public ::testing::Test {
protected:
    // A bare save node for the repositories to be set up under.
    class Root final : public Core::DataModel {};

    // Must stay the first member: ctx below is a reference into it, and members are initialized in
    // the order of their declaration.
    Tests::PlayerFixture players;
    Core::GameContext& ctx = players.ctx;
    Root root;
    GameResources::ResourceStaticDataProvider resourceData;
    GameResources::ResourcesRepository resources;
    ItemDrop::ItemDropRepository drops;
    // Held by pointer because Spawner hands out references and the models take raw pointers, which
    // must survive the vector's growth.
    std::vector<std::unique_ptr<EnemySpawnConfig>> configs;
    std::vector<std::unique_ptr<EnemySpawnModel>> spawners;
    LiveIncomeSubsystem income;

    void SetUp() override {
        players.Base(StatType::Damage, 100.0);
        players.Base(StatType::Speed, 10.0);
        players.Start();
        players.Record().district->Value(1);
        for (const char* key : {"Money", "ItemToken", "Wood"})
            resourceData.data.push_back(Tests::ResourcesFixture::Resource(key, key, false));
        resourceData.Provide(ctx).GetResult();
        resources.Setup(root);
        resources.Init(ctx);
        drops.Setup(root);
        ctx.Set<ItemDrop::ItemDropRepository>(&drops);

        // The order of these calls is the index the tests use: configs[0] is Punk, configs[1]
        // Courier, configs[2] Farmer.
        Spawner("Punk", 1, 3, 1.0, 1000.0, 60).drop = {{"Money", 120.0}};
        EnemySpawnConfig& courier = Spawner("Courier", 1, 1, 0.5, 500.0, 100);
        courier.special = true;
        // Three token entries of 5 keep a count apart from a sum: the expected rate is 3 / 285,
        // where a sum would give 15 / 285.
        courier.drop = {{"Money", 10.0}, {"ItemToken", 5.0}, {"ItemToken", 5.0}, {"ItemToken", 5.0}};
        Spawner("Farmer", 2, 1, 1.0, 100.0, 60).drop = {{"Money", 50.0}};
    }

    // Undoes SetUp backwards, so the subsystem is gone before the repositories and the resource
    // list it worked with.
    void TearDown() override {
        income.Dispose();
        ctx.Unset<ItemDrop::ItemDropRepository>(&drops);
        resources.Dispose(ctx);
        resourceData.Dispose(ctx);
    }

    // Not yet in the bin: Spawn puts every configured spawner there.
    EnemySpawnConfig& Spawner(std::string key, int32_t district, int32_t amount, double damage, double hp,
                              int64_t cooldown) {
        auto& config = *configs.emplace_back(std::make_unique<EnemySpawnConfig>());
        config.key = std::move(key);
        config.district = district;
        config.amount = amount;
        config.damage = damage;
        config.hp = hp;
        config.cooldown = cooldown;
        return config;
    }

    // To be called once by a test, after its changes to the set of spawners. The models point at
    // the configs, so a later edit of a config, such as a cooldown set to 0, still reaches the
    // estimate.
    void Start() {
        for (const auto& config : configs) {
            auto& spawner = *spawners.emplace_back(std::make_unique<EnemySpawnModel>());
            spawner.Init(nullptr, config.get(), nullptr);
            Core::Add(ctx.GetKeyBin<EnemySpawnModel*>(), Core::StringHash(config->key), &spawner);
        }
        income.OnAwake(ctx);
    }

    // The key must be one that Start has put into the bin: for another the pointer stays null and
    // is still dereferenced.
    EnemySpawnModel& Spawn(const std::string& key) {
        EnemySpawnModel* spawner = nullptr;
        Core::TryGet(ctx.GetKeyBin<EnemySpawnModel*>(), Core::StringHash(key), spawner);
        return *spawner;
    }

    // The base value is written past any setter, so the stat has to be marked dirty for the next
    // read to take it in.
    void PlayerStat(StatType type, double value) {
        Core::Stat& stat = Core::Detail::StatOf(players.players->model->stats, type);
        stat.baseValue = value;
        stat.SetDirty();
    }

    // Reads the rate from the resource's record, the value that goes into the save, not from the
    // subsystem.
    double Gps(const char* key) { return resources.ModelOf(key).data->gps->Value(); }
};

TEST_F(LiveIncomeTest, EstimatesEachSpawnerThePlayerMayFarmAndSumsTheMoneyRate) {
    Start();
    int heard = 0;
    // The handle is kept in a variable so that the subscription lasts through both frames.
    auto listening = Spawn("Punk").difficulty.Subscribe([&](Difficulty, Difficulty) { ++heard; });
    income.Tick();
    income.Tick();

    const EnemySpawnModel& punk = Spawn("Punk");
    // A group of 3 counts as 2 fighting and a group of 1 as 1, which gives the enemies' times 100
    // / (1 x 2) = 50 and 100 / (0.5 x 1) = 200.
    EXPECT_FLOAT_EQ(punk.averCnt, 2.0f);
    // The health is the whole group's, 3 x 1000; at 100 damage a second it lasts the 30 seconds
    // below.
    EXPECT_DOUBLE_EQ(punk.hp, 3000.0);
    EXPECT_DOUBLE_EQ(punk.curPlayerTime, 30.0);
    EXPECT_DOUBLE_EQ(punk.curEnemyTime, 50.0);
    // The 30 seconds of fighting plus the 280 of travel.
    EXPECT_DOUBLE_EQ(punk.farmedTime, 310.0);
    // The rate the cooldown allows, 120 / 60. The farmed time of 310 seconds is longer than the
    // cooldown, so the current rate is the lower 120 / 310, about 0.387.
    EXPECT_DOUBLE_EQ(punk.gps, 2.0);
    EXPECT_DOUBLE_EQ(punk.currentGps, 120.0 / 310.0);
    EXPECT_EQ(punk.difficulty.Value(), Difficulty::Normal);
    EXPECT_EQ(heard, 2) << "the subscription's first call and one change: a second frame tells nobody";

    const EnemySpawnModel& courier = Spawn("Courier");
    EXPECT_EQ(courier.difficulty.Value(), Difficulty::Easy);
    EXPECT_DOUBLE_EQ(courier.currentGps, 10.0 / 285.0);
    EXPECT_DOUBLE_EQ(courier.itemCoinsGps, 3.0 / 285.0) << "token entries are counted, not summed";

    const EnemySpawnModel& farmer = Spawn("Farmer");
    EXPECT_EQ(farmer.difficulty.Value(), Difficulty::None);
    EXPECT_EQ(farmer.currentGps, 0.0);

    // About 0.387 from Punk and 0.035 from Courier; Farmer lies in district 2 and adds nothing.
    EXPECT_DOUBLE_EQ(Gps("Money"), 120.0 / 310.0 + 10.0 / 285.0);
    EXPECT_EQ(Gps("ItemToken"), 0.0) << "without a levelled gun store the token rate stays";
    EXPECT_EQ(players.players->model->totalDps, 100.0);
    EXPECT_EQ(players.players->model->dps.Value(), 100.0);
}

// Punk and Courier are left out of the estimate altogether and keep None. Farmer is moved into the
// player's district and judged: its 100 health falls in 1 second, but at Damage 1000 it kills the
// player in 100 / 1000 = 0.1, so it is Hard and pays nothing.
TEST_F(LiveIncomeTest, QuestAndStationarySpawnersAndUnbeatableGroupsEarnNothing) {
    configs[0]->quest = true;
    configs[1]->isStationary = true;
    configs[2]->district = 1;
    configs[2]->damage = 1000.0;  // kills the player long before the group falls
    Start();
    income.Tick();
    EXPECT_EQ(Spawn("Punk").difficulty.Value(), Difficulty::None);
    EXPECT_EQ(Spawn("Courier").difficulty.Value(), Difficulty::None);
    EXPECT_EQ(Spawn("Farmer").difficulty.Value(), Difficulty::Hard);
    EXPECT_EQ(Spawn("Farmer").currentGps, 0.0);
    EXPECT_EQ(Gps("Money"), 0.0);
}

// The player kills Punk's group in hp / 100 seconds against its 50: c = hp / 5000 - 1.
TEST_F(LiveIncomeTest, DifficultyBandsChangeAtTheirEdges) {
    // With that formula 1000 health gives c = -0.8 and 3750 gives -0.25, the two edges; an edge
    // belongs to the harder band.
    Start();
    income.Tick();
    struct Case {
        double hp;
        Difficulty expected;
    };
    for (const Case& c : {Case{999.0, Difficulty::Easy},
                          // c = -0.8000000005: above the single-precision -0.8 the bands use
                          Case{999.9999975, Difficulty::Normal}, Case{1000.0, Difficulty::Normal},
                          Case{3749.0, Difficulty::Normal}, Case{3750.0, Difficulty::Hard},
                          Case{10000.0, Difficulty::Hard}}) {
        EnemySpawnModel& punk = Spawn("Punk");
        // Overwrites the 3000 the estimate set, so that CheckCanWin alone judges the new health.
        punk.hp = c.hp;
        const bool won = income.CheckCanWin(punk);
        EXPECT_EQ(punk.difficulty.Value(), c.expected) << "hp " << c.hp;
        // Winning is a separate matter from the band: the group is beaten while c is below 0, so
        // 3750 health is Hard and still won, and 10000 is Hard and lost.
        EXPECT_EQ(won, c.hp < 5000.0) << "hp " << c.hp;
    }
}

TEST_F(LiveIncomeTest, TheMoneyRateNeverFallsWhileOutputRatesFollowTheirBusinesses) {
    FreshBusiness::FreshBusinessConfig woodmillConfig;
    woodmillConfig.outRes = "Wood";
    FreshBusiness::FreshBusinessModel woodmill;
    woodmill.staticData = &woodmillConfig;
    woodmill.speed = std::make_unique<Core::Stat>("speed", 2.0);
    woodmill.efficiency = std::make_unique<Core::Stat>("efficiency", 1.5);
    Core::Add(ctx.GetKeyBin<FreshBusiness::FreshBusinessModel*>(), Core::StringHash("Woodmill"), &woodmill);
    Start();
    income.Tick();
    const double strong = Gps("Money");
    // An output rate is speed times efficiency: 2.0 x 1.5 = 3.0 here, and 1.0 x 1.5 = 1.5 after
    // the speed drops.
    EXPECT_DOUBLE_EQ(Gps("Wood"), 3.0);

    // Punk's group now takes 3000 / 50 = 60 seconds to fall, longer than the 50 the player lasts.
    PlayerStat(StatType::Damage, 50.0);
    woodmill.speed->baseValue = 1.0;
    woodmill.speed->SetDirty();
    income.Tick();
    EXPECT_LT(Spawn("Punk").currentGps, 120.0 / 310.0) << "the weaker player farms slower";
    EXPECT_EQ(Gps("Money"), strong) << "the saved money rate is the highest seen";
    EXPECT_DOUBLE_EQ(Gps("Wood"), 1.5) << "an output rate is set every frame, falling too";

    // Punk is farmed in 3 + 280 = 283 seconds and pays 120 / 283, about 0.424, which alone exceeds
    // the former sum of about 0.422.
    PlayerStat(StatType::Damage, 1000.0);
    income.Tick();
    EXPECT_GT(Gps("Money"), strong);
    // The model is a local of this test and the context outlives it, so its pointer has to leave
    // the bin first.
    Core::Remove(ctx.GetKeyBin<FreshBusiness::FreshBusinessModel*>(), Core::StringHash("Woodmill"));
}

// The same three tokens in 285 seconds that gave no saved rate without a store now count, with
// 0.083 on top at level 1. The level is raised between two frames, so it must be read again on
// each one.
TEST_F(LiveIncomeTest, ALevelledGunStoreAddsToTheTokenRate) {
    GunSmith::GunSmithData record;
    GunSmith::GunSmithModel gunStore;
    gunStore.data = &record;
    ctx.Set<GunSmith::GunSmithModel>(&gunStore);
    Start();
    income.Tick();
    EXPECT_EQ(Gps("ItemToken"), 0.0) << "a gun store at level 0 adds nothing";
    record.level->Value(1);
    income.Tick();
    EXPECT_DOUBLE_EQ(Gps("ItemToken"), 3.0 / 285.0 + 0.083);
    ctx.Unset<GunSmith::GunSmithModel>(&gunStore);
}

// Whatever the numbers, a rate that is not finite must not reach the save: every price read from it
// would be broken for good.
TEST_F(LiveIncomeTest, ARateThatIsNotFiniteIsNeverSaved) {
    FreshBusiness::FreshBusinessConfig woodmillConfig;
    woodmillConfig.outRes = "Wood";
    FreshBusiness::FreshBusinessModel woodmill;
    woodmill.staticData = &woodmillConfig;
    woodmill.speed = std::make_unique<Core::Stat>("speed", 2.0);
    woodmill.efficiency = std::make_unique<Core::Stat>("efficiency", 1.0);
    Core::Add(ctx.GetKeyBin<FreshBusiness::FreshBusinessModel*>(), Core::StringHash("Woodmill"), &woodmill);
    Start();
    income.Tick();
    const double before = Gps("Money");

    // A player who kills at once and travels in no time, against a group that is back at once: the
    // group's rate is 120 / 0, and the sum with the others is infinite, not undefined.
    configs[0]->cooldown = 0;
    PlayerStat(StatType::Speed, Infinity);
    PlayerStat(StatType::Damage, Infinity);
    PlayerStat(StatType::LifeStealPercent, 2.0);
    woodmill.speed->baseValue = Infinity;
    woodmill.speed->SetDirty();
    income.Tick();
    // Stops the test if the estimate is finite, because the checks after it would then pass
    // without trying anything.
    ASSERT_EQ(Spawn("Punk").currentGps, Infinity) << "the fixture makes the estimate overflow";
    // Infinity is greater than every finite rate, so keeping the highest rate seen would let it
    // through; it has to be turned away for not being finite.
    EXPECT_EQ(Gps("Money"), before);
    EXPECT_EQ(Gps("Wood"), 2.0) << "the output keeps its last finite rate";

    // No damage and no speed: the groups take forever.
    PlayerStat(StatType::Damage, 0.0);
    PlayerStat(StatType::Speed, 0.0);
    PlayerStat(StatType::LifeStealPercent, 1.0);
    // This frame starts from the other extreme, with zero damage and speed in the divisors, and
    // must leave finite rates as well.
    income.Tick();
    EXPECT_EQ(Gps("Money"), before);
    EXPECT_TRUE(std::isfinite(Gps("ItemToken")));
    Core::Remove(ctx.GetKeyBin<FreshBusiness::FreshBusinessModel*>(), Core::StringHash("Woodmill"));
}

// The item drops' timers are saved; only the economy bot starts them afresh.
TEST_F(LiveIncomeTest, ARestartKeepsTheItemDropTimersUnlessTheBotPlays) {
    // 1234 is just a mark that differs from the 0 a fresh start leaves.
    drops.data->GetOrCreate("Gloves").lastDrop->Value(1234);
    Start();
    income.Tick();
    EXPECT_EQ(drops.data->GetOrCreate("Gloves").lastDrop->Value(), 1234);
    EXPECT_FALSE(income.isWorking);
    // The subsystem is also published in the context under its base type, where others can find
    // it.
    EXPECT_EQ(ctx.Find<Simulation::SimulationSubsystem>(), &income);

    const double live = Gps("Money");
    // Damage 1000 would raise the money rate if the live estimate ran, so an unchanged rate shows
    // that it did not.
    PlayerStat(StatType::Damage, 1000.0);
    LiveIncomeSubsystem bot;
    // Set before OnAwake: the remaining iteration is what sets this subsystem apart from the
    // fixture's, whose isWorking stays false.
    bot.balanceIterationsRemaining = 1;
    bot.OnAwake(ctx);
    bot.Tick();
    EXPECT_TRUE(bot.isWorking);
    EXPECT_EQ(drops.data->GetOrCreate("Gloves").lastDrop->Value(), 0);
    EXPECT_EQ(Gps("Money"), live) << "while the bot works the live estimate stands still";
    // TearDown disposes only the fixture's own subsystem, so this one is ended here, while the
    // context is still whole.
    bot.Dispose();
}

}  // namespace
}  // namespace Orvane::Features::Income
