/*
 * Drives the A/B test window in a fully booted game, from the listed rows through taps to the
 * model behind them. Remote values are written before the boot, so two tests have remote letters
 * while the others keep their provisional ones. The tests open the window through the UI module,
 * press its buttons and compare the row titles with the model's variants. The window has to be
 * opened before its rows are looked up.
 */
#include "Features/AB/ABPresenter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Features/AB/ABConfig.h"
#include "Features/AB/ABModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Utils/SecretABMenu.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::AB {
namespace {

using StatefulUI::ButtonRole;
using StatefulUI::StatefulComponent;

// The booted game with remote values for two tests; the window is opened as the hidden tap target would.
class ABPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before Boot can read it.
        std::ofstream(game.DataFile("remote-config.json"))
            << R"({"WithMansion": "AB", "WithAdRewardMultiplier": "D"})";
        game.Boot();
        game.AdvanceSeconds(1.0);  // the remote values arrive half a second after the fetch starts
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UI::UIModule>();
        model = ctx->Find<ABModel>();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(model, nullptr);
    }

    StatefulComponent& Window() { return *ui->Get(ABPresenter::WindowKey)->view->view; }
    // The row whose title starts with the test's key.
    StatefulComponent* Row(const std::string& key) {
        StatefulUI::ContainerReference* items = Window().GetContainer(StatefulUI::ContainerRole::Items);
        for (int32_t i = 0; i < items->container->instances.length; ++i) {
            StatefulComponent* row = items->container->instances.data[i].Get();
            // A title is the key, a space and the variant, as in "WithMansion A". Matching with
            // the space keeps a key from also matching a longer key that begins with it.
            if (std::string(row->GetText(StatefulUI::TextRole::Title)->Value()).starts_with(key + " "))
                return row;
        }
        // Some callers dereference the result directly, so they may only ask for keys that are
        // known to be listed.
        return nullptr;
    }
    static void Tap(StatefulComponent& view, ButtonRole role) {
        // A failed ASSERT returns from Tap alone; the calling test runs on and shows its own
        // mismatches.
        ASSERT_TRUE(view.GetButton(role)->Button->Press());
    }
    std::string Variant(const char* key) {
        ABTestModel* test = nullptr;
        // The placeholder cannot be mistaken for a variant letter, so a missing model shows up
        // clearly in a failed comparison.
        return model->TryGetAB(key, test) ? test->Variant() : "(none)";
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UI::UIModule* ui = nullptr;
    ABModel* model = nullptr;
};

TEST_F(ABPresenterTest, ListsEveryTestWithItsVariantAndTheAdvertisementMultiplier) {
    // A designer list with two letters makes that test's row active.
    ctx->Get<ABConfig>()->abTestConfigs[0].defaultVariants = "AB";
    // The list was changed after the boot and before this call, so the row state must come from
    // the config as it stands when the window is filled.
    ui->Open(ABPresenter::WindowKey);
    const StatefulUI::ViewCapture capture = StatefulUI::CaptureView(Window());
    ASSERT_EQ(capture.containers.at("Items").size(), model->abModels.size());
    // The remote value for this test is the single letter D, so the draw is certain, and D stands
    // for a multiplier of 1.5.
    EXPECT_EQ(capture.texts.at("First"), "AB AD REWARD - Variant: D - Multiplier: 1.5");
    for (const auto& test : model->abModels) {
        StatefulComponent* row = Row(test->Key());
        ASSERT_NE(row, nullptr) << test->Key();
        EXPECT_EQ(row->GetText(StatefulUI::TextRole::Title)->Value(), test->Key() + " " + test->Variant());
        EXPECT_EQ(StatefulUI::CaptureView(*row).state(),
                  test->Key() == "WithMansion" ? "Active" : "Inactive");
    }
    // The window's hidden tap target knows the game.
    const auto* secret =
        ui->Get(ABPresenter::WindowKey)->view->gameObject().GetComponentInChildren<Utils::SecretABMenu>(true);
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->gameContext, ctx);
    // Filled while the window was hidden, the rows are laid out once it shows: one under the other.
    const auto& rows = Window().GetContainer(StatefulUI::ContainerRole::Items)->container->instances;
    // The comparison below reads the first two rows, so fewer than two must stop the test here.
    ASSERT_GE(rows.length, 2);
    EXPECT_NE(Engine::RectTransform::Of(rows.data[0]->gameObject())->anchoredPosition(),
              Engine::RectTransform::Of(rows.data[1]->gameObject())->anchoredPosition());
}

TEST_F(ABPresenterTest, SteppingATestTakesItsNextRemoteLetterAndATestWithoutOneStaysAsItIs) {
    ui->Open(ABPresenter::WindowKey);
    // WithMansion was drawn from "AB", so either letter can be the start and the expectations are
    // written relative to it.
    const std::string before = Variant("WithMansion");
    Tap(*Row("WithMansion"), ButtonRole::ItemAction);
    const std::string after = Variant("WithMansion");
    EXPECT_EQ(after, before == "A" ? "B" : "A");
    // The row is looked up again by key, because the tap changed the variant part of its title.
    EXPECT_EQ(Row("WithMansion")->GetText(StatefulUI::TextRole::Title)->Value(), "WithMansion " + after);
    Tap(*Row("WithMansion"), ButtonRole::ItemAction);
    EXPECT_EQ(Variant("WithMansion"), before) << "the letters wrap";

    // No remote value was read for this test in this run: stepping changes nothing.
    Tap(*Row("WithCutscene"), ButtonRole::ItemAction);
    EXPECT_EQ(Variant("WithCutscene"), "A");
    EXPECT_EQ(Row("WithCutscene")->GetText(StatefulUI::TextRole::Title)->Value(), "WithCutscene A");
}

TEST_F(ABPresenterTest, TheCloseButtonClosesTheWindowAndAReopenedWindowStepsOnce) {
    ui->Open(ABPresenter::WindowKey);
    Tap(Window(), ButtonRole::Close);
    // The window counts as closed at once, while its object is only checked for being inactive
    // after the fade has had half a second.
    EXPECT_FALSE(ui->Get(ABPresenter::WindowKey)->Opened);
    for (const auto& [order, presenter] : ui->OpenWindows())
        EXPECT_EQ(presenter->key, "HUD") << "only the heads-up display stays open";
    game.AdvanceSeconds(0.5);
    EXPECT_FALSE(ui->Get(ABPresenter::WindowKey)->view->gameObject().activeSelf()) << "faded out";

    ui->Open(ABPresenter::WindowKey);
    const std::string before = Variant("WithMansion");
    Tap(*Row("WithMansion"), ButtonRole::ItemAction);
    // With two letters a doubled handler would step A to B and back to A on one tap, so a changed
    // letter shows that the second opening did not add another handler.
    EXPECT_NE(Variant("WithMansion"), before);
    Tap(*Row("WithMansion"), ButtonRole::ItemAction);
    EXPECT_EQ(Variant("WithMansion"), before) << "one step a tap, however often the window was bound";
}

}  // namespace
}  // namespace Orvane::Features::AB
