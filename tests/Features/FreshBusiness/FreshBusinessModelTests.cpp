/*
 * Follows a business from its saved data through production, restocking, upgrades and unlocking.
 * The fixture publishes the balance and configurations and sets up a repository over a save node,
 * after which a model is created by key and built up by SetCtx. Money moves from the wallet into
 * the stock, time turns stock into output, and collecting puts the output into the wallet. The
 * levels, stock, clock and order queue live in the save node, so several tests write it directly
 * and then check what the model makes of it.
 */
#include "Features/FreshBusiness/FreshBusinessModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/Publications.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Features/AB/ABConfig.h"
#include "Features/AB/ABData.h"
#include "Features/AB/ABModel.h"
#include "Features/Analytics/FakeAnalyticsPlayerData.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/FreshBusiness/FreshBusinessRepository.h"
#include "Features/FreshBusiness/FreshBusinessSubsystem.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesFixture.h"
#include "Support/LogCapture.h"

namespace Orvane::Features::FreshBusiness {
namespace {

using Analytics::AnalyticsCommand;
using GameResources::ResourceData;

// Joins the event name and its parameters into one string, so a test can check how the report
// begins without depending on the rest of it.
class EventRecorder final : public Core::ICommandRunner<AnalyticsCommand> {
public:
    std::vector<std::string> events;
    void Run(AnalyticsCommand command, Core::GameContext&) override {
        events.push_back(command.event + " " + command.parameters);
    }
};

// The business repository over its save node, the twenty configurations and a balance whose "Money"
// income makes a unit of wood worth 2 Money: the Woodmill then runs at Speed 0.6 with Efficiency 1 and
// room for 400 Money.
class FreshBusinessModelTest : public ::testing::Test, protected Tests::ResourcesFixture {
protected:
    void SetUp() override {
        // An income of 5 gives the raw wood price 5 x 0.4 = 2, the coefficient used in the sums of
        // these tests.
        balance.gps.fill(5.0);
        configs = BuildFreshBusinessConfigs();
        // The key bin receives addresses of the vector's elements, so the loop must go by
        // reference and the vector must keep its size from here on.
        for (FreshBusinessConfig& config : configs)
            published.ToKeyBin(ctx.GetKeyBin<FreshBusinessConfig*>(), Core::StringHash(config.key), &config);
        published.Slot<FreshBusinessBalance>(ctx, &balance);
        published.Slot<Analytics::IAnalyticsPlayerData>(ctx, &player);
        published.ToBin(ctx.GetBin<Core::ICommandRunner<AnalyticsCommand>*>(),
                        static_cast<Core::ICommandRunner<AnalyticsCommand>*>(&recorder));
        businesses.Setup(root);
        businesses.Init(ctx);
    }
    void TearDown() override { published.Withdraw(); }

    FreshBusinessModel& Woodmill() {
        FreshBusinessModel& model = *businesses.Create("Woodmill");
        // Tests may ask for the Woodmill again and again. The check keeps SetCtx to one call on a
        // model that already has its context.
        if (model.ctx == nullptr)
            model.SetCtx(ctx);
        return model;
    }
    void Give(double money) { GameResources::Add(repository, ResourceData("Money", money)); }
    // Lifts the capacity to `total` as a laboratory upgrade would.
    static void Capacity(FreshBusinessModel& model, double total) {
        // With the base at 0 the stat shows what the upgrade lines alone contribute. The base then
        // fills the gap to the total: lines worth 400 and a total of 800 give a base of 400.
        // SetDirty has to follow each write to the base, and the last read settles the stat before
        // the caller looks at figures that depend on it.
        model.capacity->baseValue = 0.0;
        model.capacity->SetDirty();
        const double lines = model.capacity->Value();
        model.capacity->baseValue = total - lines;
        model.capacity->SetDirty();
        model.capacity->Value();
    }

    FreshBusinessBalance balance;
    std::vector<FreshBusinessConfig> configs;
    EventRecorder recorder;
    Tests::FakeAnalyticsPlayerData player;
    Core::Publications published;
    FreshBusinessRepository businesses;
};

TEST_F(FreshBusinessModelTest, AStepConsumesSpeedTimesTheCoefficientAndYieldsItsOutputLimitedByTheStock) {
    struct Case {
        double stock;
        float seconds;
        double stockAfter;
        double processed;
    };
    // In 3 seconds the mill eats 0.6 x 2 x 3 = 3.6 of the 10 in stock and yields 0.6 x 1 x 3 =
    // 1.8. In 100 seconds it could eat 120, so the stock sets the limit: 10 / 2 = 5 units come out
    // and nothing is left. An empty stock yields nothing.
    for (const Case& c : {Case{10.0, 3.0f, 6.4, 1.8}, Case{10.0, 100.0f, 0.0, 5.0}, Case{0.0, 50.0f, 0.0, 0.0}}) {
        FreshBusinessModel& model = Woodmill();
        ASSERT_DOUBLE_EQ(model.resFromCoef.Value(), 2.0);
        ASSERT_DOUBLE_EQ(model.speed->Value(), 0.6);
        ASSERT_DOUBLE_EQ(model.efficiency->Value(), 1.0);
        // The cases share one model, so the stock and the output are reset before each step.
        model.data->inStock->Value(c.stock);
        model.data->processed->Value(0.0);
        model.Step(c.seconds);
        EXPECT_NEAR(model.data->inStock->Value(), c.stockAfter, 1e-9) << c.seconds << " s";
        EXPECT_NEAR(model.data->processed->Value(), c.processed, 1e-9) << c.seconds << " s";
    }
}

TEST_F(FreshBusinessModelTest, TheFirstFrameCreditsTheTimeAwayOnceAndAnEmptyStockStillMovesTheClock) {
    FreshBusinessModel& model = Woodmill();
    FreshBusinessModel& apples = *businesses.Create("Apples");
    apples.SetCtx(ctx);
    constexpr int64_t now = 1'800'000'000;
    constexpr int64_t week = 7 * 24 * 3600;
    // A week at 1.2 Money a second would take 725760, far more than the 300 in stock, so the stock
    // runs out and yields 300 / 2 = 150.
    model.data->lastResource->Value(now - week);
    model.data->inStock->Value(300.0);
    apples.data->lastResource->Value(now - week);

    FreshBusinessSubsystem subsystem;
    subsystem.OnAwake(ctx);
    Core::UpdateVars vars;
    vars.totalSeconds = now;
    subsystem.OnUpdate(vars);
    EXPECT_DOUBLE_EQ(model.data->inStock->Value(), 0.0) << "a week eats the whole stock";
    EXPECT_DOUBLE_EQ(model.data->processed->Value(), 150.0);
    EXPECT_EQ(model.data->lastResource->Value(), now);
    // If the clock stood still while the stock was empty, a later restock would be charged at once
    // for all the time that had passed before it.
    EXPECT_EQ(apples.data->lastResource->Value(), now) << "the empty, locked business's clock moves too";
    EXPECT_DOUBLE_EQ(apples.data->processed->Value(), 0.0);

    model.data->inStock->Value(100.0);
    subsystem.OnUpdate(vars);
    EXPECT_DOUBLE_EQ(model.data->inStock->Value(), 100.0) << "the same second is not credited again";
    vars.totalSeconds = now + 1;
    subsystem.OnUpdate(vars);
    // One second costs 0.6 x 2 = 1.2, hence 100 - 1.2.
    EXPECT_NEAR(model.data->inStock->Value(), 98.8, 1e-9) << "then one second a tick";
}

TEST_F(FreshBusinessModelTest, ARestockMovesTheWeightedShareOfTheFreeRoomAndTheShareFollowsWalletAndCapacity) {
    FreshBusinessModel& model = Woodmill();
    Give(1000.0);
    model.Restock(ctx);
    EXPECT_DOUBLE_EQ(model.data->inStock->Value(), 0.0) << "a new game's weight 0 moves nothing";

    Capacity(model, 800.0);
    model.data->inStock->Value(200.0);
    model.SetWeight(0.5f, ctx);
    // The share is the smaller of the money held and the free room, times the weight: min(1000,
    // 800 - 200) x 0.5 = 300. After the restock the room is 300, which makes it 150.
    EXPECT_DOUBLE_EQ(model.weightedValue.Value(), 300.0);
    model.Restock(ctx);
    EXPECT_DOUBLE_EQ(Amount("Money"), 700.0);
    EXPECT_DOUBLE_EQ(model.data->inStock->Value(), 500.0);
    EXPECT_DOUBLE_EQ(model.weightedValue.Value(), 150.0);

    // Spending elsewhere shrinks the share at once, and a restock moves only what is held.
    GameResources::Remove(repository, ResourceData("Money", 640.0));
    // Now the wallet is the limit: 700 - 640 leaves 60, and half of that is 30. Below, a capacity
    // of 530 over a stock of 500 leaves a room of 30, so the share drops to 15.
    EXPECT_DOUBLE_EQ(model.weightedValue.Value(), 30.0);
    Capacity(model, 530.0);
    EXPECT_DOUBLE_EQ(model.weightedValue.Value(), 15.0) << "less room, smaller share";
    model.weightedValue.Value(1000.0);  // a stale figure must not be what moves
    model.Restock(ctx);
    // Restock works the share out afresh and moves 15, not the 1000 written above.
    EXPECT_DOUBLE_EQ(model.data->inStock->Value(), 515.0);
    EXPECT_DOUBLE_EQ(Amount("Money"), 45.0);

    model.SetWeight(1.0f, ctx);
    model.Restock(ctx);
    // The wallet holds 45 but the room is 15, so the full weight moves 15 and leaves 30 Money.
    EXPECT_DOUBLE_EQ(model.data->inStock->Value(), 530.0) << "never above the capacity";
    EXPECT_DOUBLE_EQ(model.weightedValue.Value(), 0.0) << "a full business has nothing to take";
    model.Restock(ctx);
    EXPECT_DOUBLE_EQ(Amount("Money"), 30.0);

    FreshBusinessModel& fresh = *businesses.Create("Apples");
    fresh.SetCtx(ctx);
    // Tops the remaining 30 up to 1000, so that the room of 800 and not the wallet decides the
    // share.
    Give(970.0);
    Capacity(fresh, 800.0);
    fresh.SetWeight(0.25f, ctx);
    fresh.Restock(ctx);
    EXPECT_DOUBLE_EQ(fresh.data->inStock->Value(), 200.0) << "25% of the 800 free";
}

TEST_F(FreshBusinessModelTest, AnUpgradeLineBoughtPaysRaisesItsStatReportsItAndWidensTheRestock) {
    FreshBusinessModel& model = Woodmill();
    ASSERT_EQ(model.upgrades.size(), 3u);
    FreshBusinessUpgradeModel& capacityLine = *model.upgrades[0];
    FreshBusinessUpgradeModel& speedLine = *model.upgrades[1];
    EXPECT_FALSE(speedLine.TryUpgrade(ctx, false)) << "no wood yet";
    EXPECT_EQ(speedLine.Level(), 0);
    EXPECT_TRUE(recorder.events.empty());

    GameResources::Add(repository, ResourceData("Wood", 10000.0));
    // Taken before the purchase, because afterwards the line quotes the price of its next level.
    const std::unique_ptr<GameResources::CostList> price = speedLine.GetUpgradeCost();
    const double cost = price->data[0].value;
    EXPECT_TRUE(speedLine.TryUpgrade(ctx, false));
    EXPECT_EQ(speedLine.Level(), 1);
    EXPECT_NEAR(model.speed->Value(), 0.7, 1e-6);
    EXPECT_DOUBLE_EQ(Amount("Wood"), 10000.0 - cost);
    ASSERT_EQ(recorder.events.size(), 1u);
    // rfind with position 0 matches at the very start only, so this is a test for a prefix.
    EXPECT_EQ(recorder.events[0].rfind("Woodmill {\"Speed\":", 0), 0u) << recorder.events[0];

    Give(5000.0);
    model.SetWeight(1.0f, ctx);
    EXPECT_DOUBLE_EQ(model.weightedValue.Value(), 400.0);
    EXPECT_TRUE(capacityLine.TryUpgrade(ctx, false));
    // The wallet exceeds the capacity, so at weight 1 the share equals the whole free room: 400
    // before the purchase and 440 after it.
    EXPECT_DOUBLE_EQ(model.weightedValue.Value(), 440.0) << "the new level's room counts at once";

    // The level is written past TryUpgrade, so Refresh has to bring the line up to date. Plenty of
    // wood is left, which makes the level the reason for the refusal.
    speedLine.data->level->Value(speedLine.staticData->maxLevel);
    speedLine.Refresh();
    EXPECT_FALSE(speedLine.CanUpgrade(ctx, false, false)) << "the last level";
    EXPECT_FALSE(speedLine.TryUpgrade(ctx, false));
}

TEST_F(FreshBusinessModelTest, UnlockingPaysOnceAndCollectingCreditsTheOutputEvenWhenNothing) {
    FreshBusinessModel& model = Woodmill();
    Give(499.0);
    EXPECT_FALSE(model.CanUnlock(ctx));
    EXPECT_FALSE(model.TryUnlock(ctx, false));
    EXPECT_FALSE(model.IsUnlocked());
    Give(600.0);
    EXPECT_TRUE(model.TryUnlock(ctx, false));
    EXPECT_TRUE(model.IsUnlocked());
    // 499 + 600 - 500 = 599. That would pay the price a second time, so the refusal below rests on
    // the business being owned already.
    EXPECT_DOUBLE_EQ(Amount("Money"), 599.0);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].rfind("Woodmill {\"Unlocked\":\"\",", 0), 0u) << recorder.events[0];
    EXPECT_FALSE(model.TryUnlock(ctx, false)) << "an owned business is not bought again";
    EXPECT_DOUBLE_EQ(Amount("Money"), 599.0);

    model.data->processed->Value(2.5);
    EXPECT_TRUE(model.CanCollect());
    const ResourceData collected = model.NewCollect(ctx, false);
    EXPECT_EQ(collected.key, "Wood");
    EXPECT_DOUBLE_EQ(collected.value, 2.5);
    EXPECT_DOUBLE_EQ(Amount("Wood"), 2.5);
    EXPECT_FALSE(model.CanCollect());
    // Collecting an empty output is allowed and returns an amount of 0.
    EXPECT_DOUBLE_EQ(model.NewCollect(ctx, false).value, 0.0);
}

TEST_F(FreshBusinessModelTest, TheCoffeeShopTestInVariantBGivesSixLinesAndAnythingElseThree) {
    struct Case {
        const char* test;
        const char* variant;
        std::size_t lines;
    };
    for (const Case& c : {Case{"WithCoffeeShop", "B", 6}, Case{"WithCoffeeShop", "A", 3}, Case{"Other", "B", 3}}) {
        // Each case gets a context of its own, so that neither the test variant nor a model
        // carries over to the next one.
        Tests::ResourcesFixture wallet;
        AB::ABData abData;
        AB::ABConfig abConfig;
        abConfig.abTestConfigs = {{c.test, c.variant}};
        AB::ABModel ab(wallet.ctx);
        ab.Init(abData, abConfig);
        Core::Publications abPublished;
        abPublished.Slot<AB::ABModel>(wallet.ctx, &ab);
        abPublished.Slot<FreshBusinessBalance>(wallet.ctx, &balance);
        for (FreshBusinessConfig& config : configs)
            abPublished.ToKeyBin(wallet.ctx.GetKeyBin<FreshBusinessConfig*>(), Core::StringHash(config.key), &config);
        ResourcesFixture::Root abRoot;
        // Holds the businesses and hides the wallet repository that the fixture keeps under the
        // same name.
        FreshBusinessRepository repository;
        repository.Setup(abRoot);
        repository.Init(wallet.ctx);
        FreshBusinessModel& model = *repository.Create("Garage");
        // The save already knows six lines before SetCtx builds the model from it, and the last of
        // them is at level 4. With three lines in play the other three records must survive
        // untouched.
        model.data->upgradesData->GetOrCreate(0);
        for (int32_t i = 1; i < 6; ++i)
            model.data->upgradesData->GetOrCreate(i).level->Value(i == 5 ? 4 : 0);
        model.SetCtx(wallet.ctx);
        EXPECT_EQ(model.upgrades.size(), c.lines) << c.test << " " << c.variant;
        EXPECT_EQ(model.data->upgradesData->values.length, 6) << "saved levels of unused lines stay";
        // The context holds pointers to locals of this loop body, so they are withdrawn before
        // those go out of scope. The checks above are EXPECTs, so a failed one still gets here.
        abPublished.Withdraw();
    }
}

TEST_F(FreshBusinessModelTest, ASavedOrderOfAnUnknownQueueIsDroppedWithAnErrorAndTheBusinessStarts) {
    // The save is written before Woodmill() builds the model from it. It describes a business
    // initialised earlier, with two queue places and one order whose key matches nothing.
    BusinessDataModel& saved = businesses.data->GetOrCreate("Woodmill");
    saved.inited->Value(true);
    saved.queueSize->Value(2);
    saved.inQueue->Value(1);
    auto order = std::make_unique<FreshBusinessQueueElemData>();
    order->key->Value(std::string("Planks"));
    saved.queueData->Add(std::move(order));

    Tests::LogCapture log;
    FreshBusinessModel& model = Woodmill();
    EXPECT_TRUE(model.queueModels.empty());
    EXPECT_EQ(saved.queueData->values.length, 0);
    // Dropping the order also has to lower the saved count, from 1 to 0, or a place would stay
    // taken by an order that is gone.
    EXPECT_EQ(saved.inQueue->Value(), 0);
    EXPECT_EQ(saved.queueSize->Value(), 2) << "a first initialisation happens once";
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_NE(log.Texts(Engine::LogLevel::Error)[0].find("'Planks'"), std::string::npos);
}

TEST_F(FreshBusinessModelTest, TheSimulationJumpSetsLineLevelsWithoutPaying) {
    FreshBusinessModel& model = Woodmill();
    // The levels go to the lines by index: 3 for capacity, 2 for speed, 1 for efficiency. Speed at
    // level 2 is 0.5 + 0.1 x 3 = 0.8.
    const std::vector<FreshBusinessSimulationData> jump = {{"Woodmill", {3, 2, 1}}};
    businesses.Set(jump);
    EXPECT_EQ(model.upgrades[1]->Level(), 2);
    EXPECT_NEAR(model.speed->Value(), 0.8, 1e-6);
    EXPECT_TRUE(recorder.events.empty());
    // One level for a model of three lines is refused, so a record must cover each line the model
    // has.
    const std::vector<FreshBusinessSimulationData> shortRecord = {{"Woodmill", {1}}};
    EXPECT_THROW(businesses.Set(shortRecord), std::out_of_range);
    const std::vector<FreshBusinessSimulationData> unknown = {{"Casino", {1, 1, 1}}};
    EXPECT_THROW(businesses.Set(unknown), std::out_of_range);
}

}  // namespace
}  // namespace Orvane::Features::FreshBusiness
