/*
 * Drives the component that ties a business to its building: an unlock bar while the business is
 * locked and on screen, an action bar while the player stands in an owned one. The fixture
 * publishes the balance, configurations, player data and an analytics recorder, then creates the
 * model and finally the component that shares it. The tests call the screen and zone handlers by
 * hand and watch the bar pointers, the wallet and the recorded events.
 */
#include "Features/FreshBusiness/FreshBusinessCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/Publications.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/FakeAnalyticsPlayerData.h"
#include "Features/Buildings/BuildingActionBar.h"
#include "Features/Buildings/BuildingsFixture.h"
#include "Features/FreshBusiness/FreshBusinessReward.h"
#include "Features/FreshBusiness/FreshBusinessRepository.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/Gates/GatesBarView.h"

namespace Orvane::Features::FreshBusiness {
namespace {

using Analytics::AnalyticsCommand;

// Keeps the event name of each analytics command, so a test can tell a purchase, which is
// reported, from a reward, which is not.
class UnlockEvents final : public Core::ICommandRunner<AnalyticsCommand> {
public:
    std::vector<std::string> events;
    void Run(AnalyticsCommand command, Core::GameContext&) override { events.push_back(command.event); }
};

// The Woodmill's building in front of the camera, with the bars' pools and its model.
class FreshBusinessCoreTest : public Tests::BuildingBarsScene {
protected:
    void SetUp() override {
        BuildingBarsScene::SetUp();
        phrases.Use({{"BUSINESS_UNLOCK", "Buy the business"}, {"WOODMILL", "Woodmill"}});
        Pool(unlockBars, Gates::GatesBarViewTemplate, Gates::BuildGatesBarView);
        Pool(actionBars, Buildings::BuildingActionBarTemplate, Buildings::BuildBuildingActionBar);
        balance.gps.fill(5.0);
        configs = BuildFreshBusinessConfigs();
        // Taken by reference because the address of the element itself is published. The vector
        // must not grow or be reassigned afterwards, or the key bin would point at freed memory.
        for (FreshBusinessConfig& config : configs)
            published.ToKeyBin(ctx.GetKeyBin<FreshBusinessConfig*>(), Core::StringHash(config.key), &config);
        published.Slot<FreshBusinessBalance>(ctx, &balance);
        published.Slot<Analytics::IAnalyticsPlayerData>(ctx, &player);
        published.Slot<FreshBusinessRepository>(ctx, &businesses);
        // The bin stores interface pointers, so the cast hands over the exact element type it
        // holds.
        published.ToBin(ctx.GetBin<Core::ICommandRunner<AnalyticsCommand>*>(),
                        static_cast<Core::ICommandRunner<AnalyticsCommand>*>(&recorder));
        businesses.Setup(businessRoot);
        businesses.Init(ctx);
        model = businesses.Create("Woodmill");
        model->SetCtx(ctx);
        core = building->AddComponent<FreshBusinessCore>();
        // The key, the model and the transform are set by hand before Init, which takes nothing
        // but the context.
        core->key = "Woodmill";
        core->model = model;
        core->tr = &building->transform();
        published.ToKeyBin(ctx.GetKeyBin<FreshBusinessCore*>(), Core::StringHash(core->key), core);
        core->Init(ctx);
    }
    void TearDown() override {
        // Both calls let go of whichever bar the test left showing. This comes first because the
        // services are withdrawn and the bar pools disposed of right after.
        core->SetBarState(false, ctx);
        core->OnActionZoneExit(ctx);
        published.Withdraw();
        unlockBars.Dispose(ctx);
        actionBars.Dispose(ctx);
        BuildingBarsScene::TearDown();
    }

    Gates::GatesBarViewProvider unlockBars;
    Buildings::BuildingActionBarProvider actionBars;
    FreshBusinessBalance balance;
    std::vector<FreshBusinessConfig> configs;
    Tests::FakeAnalyticsPlayerData player;
    UnlockEvents recorder;
    Core::Publications published;
    Tests::ResourcesFixture::Root businessRoot;
    FreshBusinessRepository businesses;
    FreshBusinessModel* model = nullptr;
    FreshBusinessCore* core = nullptr;
};

TEST_F(FreshBusinessCoreTest, ALockedBusinessOnScreenCarriesItsUnlockBarWhichBuysItAndGoes) {
    core->OnScreen(ctx);
    ASSERT_NE(core->gatesBar, nullptr);
    EXPECT_EQ(core->gatesBar->text->text(), "en:Buy the business");
    core->OffScreen(ctx);
    EXPECT_EQ(core->gatesBar, nullptr) << "off screen, no bar";

    core->OnScreen(ctx);
    Run(1);
    EXPECT_FALSE(core->gatesBar->btn->Press()) << "the 500 Money are not held";
    EXPECT_FALSE(model->IsUnlocked());
    GameResources::Add(repository, GameResources::ResourceData("Money", 650.0));
    EXPECT_TRUE(core->gatesBar->btn->Press());
    EXPECT_TRUE(model->IsUnlocked());
    // The price is 500, so 650 - 500 leaves 150.
    EXPECT_DOUBLE_EQ(repository.ModelOf("Money").Amount(), 150.0);
    // No frame runs between the press and this check, so the bar is dropped from within its own
    // button's click.
    EXPECT_EQ(core->gatesBar, nullptr) << "the bought business drops its bar at once";
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Woodmill"});
    core->OnScreen(ctx);
    EXPECT_EQ(core->gatesBar, nullptr) << "an owned business shows none";
}

TEST_F(FreshBusinessCoreTest, StandingInAnOwnedBusinessShowsItsActionBarUntilThePlayerLeaves) {
    FreshBusinessReward reward;
    reward.key = "Woodmill";
    reward.Construct(ctx);
    EXPECT_EQ(reward.icon, "Wood");
    // The silent route unlocks the model without a price and without an analytics command. The
    // component sees it because it shares that model.
    reward.ApplySilent(ctx);
    EXPECT_TRUE(core->IsUnlocked());
    EXPECT_TRUE(recorder.events.empty()) << "a reward is no purchase";

    core->OnActionZoneEnter(ctx);
    ASSERT_NE(core->buildingBar, nullptr);
    EXPECT_EQ(core->buildingBar->text->text(), "en:Woodmill");
    // The pointer is kept so that the second entry can be shown to reuse this bar; a fresh one
    // would leave the first without an owner.
    Buildings::BuildingActionBar* bar = core->buildingBar;
    core->OnActionZoneEnter(ctx);
    EXPECT_EQ(core->buildingBar, bar) << "one bar however often the zone is entered";
    core->OnActionZoneExit(ctx);
    EXPECT_EQ(core->buildingBar, nullptr);

    FreshBusinessReward unknown;
    unknown.key = "Casino";
    // A key with no business behind it is refused with an exception when the reward is applied.
    EXPECT_THROW(unknown.Apply(ctx), std::out_of_range);
}

}  // namespace
}  // namespace Orvane::Features::FreshBusiness
