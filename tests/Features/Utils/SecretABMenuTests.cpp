/*
 * Taps a hidden target in the booted game and checks what a completed count does. Each tap must
 * follow the previous one within two seconds, and reaching requiredTaps runs the chosen action and
 * sets the count back to 0. The actions covered are opening the AB window and flipping player
 * invulnerability. Setup must supply the game context before a count completes.
 */
#include "Features/Utils/SecretABMenu.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Features/AB/ABPresenter.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/UI/UIModule.h"
#include "Game/CheatVariables.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Utils {
namespace {

// The booted game with a tap target that has its context.
class SecretABMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.RunFrames(1);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UI::UIModule>();
        ASSERT_NE(ui, nullptr);
        menu = Engine::GameObject::Create("Secret")->AddComponent<SecretABMenu>();
        menu->Setup(*ctx);
    }

    // `count` taps, the game running `gap` seconds before each.
    void Taps(int count, double gap) {
        for (int i = 0; i < count; ++i) {
            game.AdvanceSeconds(gap);
            menu->OnPointerClick();
        }
    }
    bool WindowOpen() const {
        // Get may give null for the window, which counts as closed.
        const UI::BasePresenter* window = ui->Get(AB::ABPresenter::WindowKey);
        return window != nullptr && window->Opened;
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UI::UIModule* ui = nullptr;
    SecretABMenu* menu = nullptr;
};

TEST_F(SecretABMenuTest, TenTapsEachWithinTwoSecondsOpenTheABWindowAndTheEleventhStartsANewCount) {
    // A gap of 1.9 seconds stays just inside the limit, although the nine taps together span far
    // more than two seconds: the limit applies between taps, not to the series.
    Taps(9, 1.9);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(menu->tapCount, 9);
    Taps(1, 1.9);
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(menu->tapCount, 0);

    ui->Close(AB::ABPresenter::WindowKey, *ctx);
    Taps(1, 0.1);
    EXPECT_EQ(menu->tapCount, 1) << "the eleventh tap starts a new count";
    EXPECT_FALSE(WindowOpen());
}

TEST_F(SecretABMenuTest, APauseOfMoreThanTwoSecondsRestartsTheCountAtTheNextTap) {
    Taps(8, 0.5);
    // The late tap is not lost but becomes the first of a new count, so 1 + 8 = 9 taps are still
    // too few and one more opens the window.
    Taps(1, 2.1);
    EXPECT_EQ(menu->tapCount, 1);
    Taps(8, 0.5);
    EXPECT_FALSE(WindowOpen());
    Taps(1, 0.5);
    EXPECT_TRUE(WindowOpen());
}

TEST_F(SecretABMenuTest, GodmodeFlipsPlayerInvulnerabilityAndClosesTheABWindow) {
    menu->actionType = SecretABMenu::ActionType::Godmode;
    menu->requiredTaps = 3;
    ui->Open(AB::ABPresenter::WindowKey);
    ASSERT_TRUE(WindowOpen());
    Taps(3, 0.2);
    EXPECT_TRUE(Inventory::CheatVariables::PlayerInvul());
    EXPECT_FALSE(WindowOpen());
    // The second round turns invulnerability off again, which also keeps the static switch from
    // leaking into later tests.
    Taps(3, 0.2);
    EXPECT_FALSE(Inventory::CheatVariables::PlayerInvul());
}

TEST_F(SecretABMenuTest, ACompletedCountWithoutAContextOrWithAnUnknownActionFails) {
    menu->requiredTaps = 1;
    // 7 is no value handled by the menu, and the failure shows only when the count completes, here
    // at the first tap.
    menu->actionType = static_cast<SecretABMenu::ActionType>(7);
    EXPECT_THROW(menu->OnPointerClick(), std::out_of_range);
    // This menu gets no Setup call and so has no context to act on.
    SecretABMenu* lonely = Engine::GameObject::Create("Lonely")->AddComponent<SecretABMenu>();
    lonely->requiredTaps = 1;
    EXPECT_THROW(lonely->OnPointerClick(), std::logic_error);
}

}  // namespace
}  // namespace Orvane::Features::Utils
