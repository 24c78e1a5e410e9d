/*
 * Checks the tier rules for training rows with plain numbers, then drives the real training window
 * over a booted game. The fixture boots the game, unlocks the first gym and keeps pointers found
 * through the game's context. A window test opens the window, runs frames so that its rows are
 * there, presses buttons or changes the models, and reads the result back from the models and from
 * a captured view. Rows are picked by container and position, so the expectations depend on the
 * order in which the window lists them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Core/Context/GameContext.h"
#include "Engine/UI/Canvas.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Training/Private/TrainingPresenter.h"
#include "Features/Training/TrainingRepository.h"
#include "Features/User/UserRepository.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Training {
namespace {

using StatefulUI::StateRole;

TEST(TrainingRowStatesTest, RowsFollowTheTierTheyNeed) {
    struct Case {
        int32_t needed;
        int32_t tier;
        StateRole bonus;
        StateRole lock;
        StateRole visibility;
    };
    // What counts is the distance between the tier needed and the tier held. One tier short, as
    // with 2 at tier 1, the row is visible but locked; two or more short, as with 3 at tier 1, the
    // bonus is Inactive and the tiered row is hidden. A tier reached or passed, as with 1 at tier
    // 5, unlocks the row. Tier 0 follows the same rule: 1 is one tier away, so it shows as locked.
    for (const Case& c : {
             Case{2, 1, StateRole::Locked, StateRole::Locked, StateRole::Visible},
             Case{3, 1, StateRole::Inactive, StateRole::Locked, StateRole::Invisible},
             Case{5, 1, StateRole::Inactive, StateRole::Locked, StateRole::Invisible},
             Case{5, 4, StateRole::Locked, StateRole::Locked, StateRole::Visible},
             Case{2, 2, StateRole::Default, StateRole::Unlocked, StateRole::Visible},
             Case{1, 5, StateRole::Default, StateRole::Unlocked, StateRole::Visible},
             Case{1, 0, StateRole::Locked, StateRole::Locked, StateRole::Visible},
         }) {
        SCOPED_TRACE(testing::Message() << "needs " << c.needed << " at tier " << c.tier);
        EXPECT_EQ(TierBonusRowState(c.needed, c.tier), c.bonus);
        EXPECT_EQ(TieredRowLock(c.needed, c.tier), c.lock);
        EXPECT_EQ(TieredRowVisibility(c.needed, c.tier), c.visibility);
    }
}

// The window over the booted game's gym, unlocked.
class TrainingWindowTest : public ::testing::Test {
protected:
    // The game has to boot and run before the context is read, since the modules and models below
    // are looked up in it. The assertion stands ahead of Unlock so that a missing gym ends the
    // set-up with a failure; GoogleTest then skips the test body.
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UI::UIModule>();
        gym = ctx->Find<TrainingRepository>()->First();
        advanced = ctx->Find<ExpensiveTraining::ExpensiveTrainingRepository>()->Model();
        ASSERT_NE(gym, nullptr);
        gym->Unlock();
    }

    // Looked up afresh on each call and dereferenced without a check, so the window must have been
    // opened first.
    StatefulUI::StatefulComponent& Window() { return *ui->Get(TrainingPresenter::WindowKey)->view->view; }
    // The index is a zero-based position among the container's instances, so the rows must already
    // exist; the tests run frames after Open before calling this.
    StatefulUI::StatefulComponent& Row(StatefulUI::ContainerRole role, int32_t index) {
        return *Window().GetContainer(role)->container->instances.data[index].Get();
    }
    int32_t Activity() { return ctx->Find<User::UserRepository>()->model->upgradeActivityLastMinute; }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UI::UIModule* ui = nullptr;
    TrainingModel* gym = nullptr;
    ExpensiveTraining::ExpensiveTrainingModel* advanced = nullptr;
};

// Press returns true both times, so the button stays pressable without the money and the refusal
// comes from the purchase. A refused purchase must leave the level and the activity count as they
// were.
TEST_F(TrainingWindowTest, OnlyAPurchaseMadeCountsAsUpgradeActivity) {
    ui->Open(TrainingPresenter::WindowKey);
    game.RunFrames(30);
    StatefulUI::StatefulComponent& crit = Row(StatefulUI::ContainerRole::Stats, 4);
    // Read beforehand so that the checks compare against it and don't depend on what start-up left
    // in the counter.
    const int32_t before = Activity();
    ASSERT_TRUE(crit.GetButton(StatefulUI::ButtonRole::Upgrade)->Button->Press());
    EXPECT_EQ(gym->Line(Core::StatType::CritChance)->Level(), 0) << "2,500 Money is not held";
    EXPECT_EQ(Activity(), before);
    // This is the full price of the first level, so the second press goes through whatever smaller
    // amount was held: the level goes from 0 to 1 and the activity up by one.
    GameResources::Add(GameResources::ResourcesRepository::Of(*ctx),
                       GameResources::ResourceData("Money", 2500));
    ASSERT_TRUE(crit.GetButton(StatefulUI::ButtonRole::Upgrade)->Button->Press());
    EXPECT_EQ(gym->Line(Core::StatType::CritChance)->Level(), 1);
    EXPECT_EQ(Activity(), before + 1);
}

TEST_F(TrainingWindowTest, TheAdvancedTabOpensOnlyOnceUnlockedAndShowsItsRowsByTier) {
    ui->Open(TrainingPresenter::WindowKey);
    game.RunFrames(30);
    EXPECT_EQ(StatefulUI::CaptureView(Window()).state(), "Active") << "the basic tab after start-up";
    ASSERT_TRUE(Window().GetButton(StatefulUI::ButtonRole::ExpensiveTraining)->Button->Press());
    // SelectedTab is true for the basic tab and false for the advanced one. Pressing the locked
    // tab is accepted as a press but leaves the value true; after the unlock the same press turns
    // it false, and the window's state goes from Active to Inactive.
    EXPECT_TRUE(advanced->SelectedTab.Value()) << "locked: the basic tab stays";
    advanced->TryUnlock(*ctx, false);
    ASSERT_TRUE(Window().GetButton(StatefulUI::ButtonRole::ExpensiveTraining)->Button->Press());
    EXPECT_FALSE(advanced->SelectedTab.Value());
    EXPECT_EQ(StatefulUI::CaptureView(Window()).state(), "Inactive");
    EXPECT_EQ(Window().GetText(StatefulUI::TextRole::Amount)->Value(), "0/100");
    // Tier 1 is held here. The first bonus needs tier 2, one away, and is Locked; the second lies
    // further off and is Inactive, as in the table of the first test.
    EXPECT_EQ(StatefulUI::CaptureView(Row(StatefulUI::ContainerRole::Tiers, 0)).state(), "Locked");
    EXPECT_EQ(StatefulUI::CaptureView(Row(StatefulUI::ContainerRole::Tiers, 1)).state(), "Inactive");
    // A row hidden by its tier still has its place in the container with its object switched off,
    // so the positions of the other rows don't shift.
    EXPECT_FALSE(Row(StatefulUI::ContainerRole::Items, 6).gameObject().activeSelf())
        << "double shot at tier 1";
}

// The rows read their titles from the stats style table and their words from the phrase tables; the
// advanced header asks for the missing levels and its tab is dimmed until the advanced training is bought.
TEST_F(TrainingWindowTest, RowsAndHeaderShowTheirStatsAndPhrases) {
    ui->Open(TrainingPresenter::WindowKey);
    game.RunFrames(30);
    const StatefulUI::ViewCapture health = StatefulUI::CaptureView(Row(StatefulUI::ContainerRole::Stats, 1));
    // The whole table is compared, so a text that the row gains or loses fails here as well as a
    // changed one.
    EXPECT_EQ(health.texts, (StatefulUI::TextTable{
                                {"Title", "Health"},
                                {"Level", "LEVEL\n0/500"},
                                {"Value", "0 > <color=green>10"},
                                {"UpgradeCost", "<sprite=\"Money\" index=0> <color=#FF6666>0/10</color> "},
                                {"Tier", ""}}));
    EXPECT_EQ(health.images.at("Icon"), "UI/Icons/All/Health_White");
    // Looks the component up on each call, so the same lambda reads the dimmed value now and the
    // full one after the unlock.
    const auto alpha = [this] {
        return Window()
            .GetObject(StatefulUI::ObjectRole::FadeGroup)
            ->Object->GetComponent<Engine::CanvasGroup>()
            ->alpha;
    };
    EXPECT_EQ(alpha(), 0.5f);

    advanced->TryUnlock(*ctx, false);
    // The unlock is made on the model and not through the window, so a refresh and two frames are
    // run before the view is read again.
    advanced->Refresh();
    game.RunFrames(2);
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_EQ(Window().GetText(StatefulUI::TextRole::UpgradeCost)->Value(), "BUY 100 MORE LEVELS");
    EXPECT_EQ(Window().GetText(StatefulUI::TextRole::Level)->Value(), "1 LVL");
    const StatefulUI::ViewCapture damage = StatefulUI::CaptureView(Row(StatefulUI::ContainerRole::Items, 0));
    EXPECT_EQ(damage.texts.at("Title"), "Damage");
    EXPECT_EQ(damage.texts.at("Tier"), "NEEDS TIER 1");
    EXPECT_EQ(damage.images.at("Icon"), "UI/Icons/All/Damage");
    const StatefulUI::ViewCapture bonus = StatefulUI::CaptureView(Row(StatefulUI::ContainerRole::Tiers, 0));
    EXPECT_EQ(bonus.texts.at("Value"), "2 TIER - Extra drops +10%") << "a tier away: no check mark";
}

}  // namespace
}  // namespace Orvane::Features::Training
