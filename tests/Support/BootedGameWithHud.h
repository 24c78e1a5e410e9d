#pragma once

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Canvas.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/CheatVariables.h"
#include "Features/UI/UIModule.h"
#include "Support/GameHarness.h"

namespace Orvane::Tests {

// The booted game with its heads-up display open, or a plain window standing in for it under the key
// "HUD" while the game has none: the window count leaves the display out, and what hides the display
// has something to hide.
class BootedGameWithHud : public ::testing::Test {
protected:
    void SetUp() override {
        // No intro over the tests: a game that plays it on its first start passes it over.
        Features::Inventory::CheatVariables::SetSkipFocus(true);
        game.Boot();
        game.RunFrames(10);
        Features::Inventory::CheatVariables::SetSkipFocus(false);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<Features::UI::UIModule>();
        ASSERT_NE(ui, nullptr);
        if (ui->Get("HUD") == nullptr) {
            Engine::Task<void> pool = ctx->Get<Core::CompositePool<Features::UI::UIView>>()->RegisterPool(
                *ctx, "HUD", Core::ComponentReference<Features::UI::UIView>("UI/CloseScreen"), false, 0);
            game.RunFrames(1);
            ASSERT_TRUE(pool.IsCompleted());
            standIn.key = "HUD";
            Features::UI::RegisterPresenter(*ctx, standIn);
        }
        if (!ui->Get("HUD")->Opened)
            ui->Open("HUD", *ctx);
        game.RunFrames(30);
        ASSERT_EQ(ui->OpenedWindows(), 0);
    }

    // The display's view, or nullptr while it is not open.
    Features::UI::UIView* Hud() const {
        const Features::UI::BasePresenter* hud = ui->Get("HUD");
        return hud != nullptr ? hud->view : nullptr;
    }
    Engine::GameObject* HudObject() const { return Hud() != nullptr ? &Hud()->gameObject() : nullptr; }
    float HudAlpha() const {
        return Hud() != nullptr && Hud()->fadeGroup != nullptr ? Hud()->fadeGroup->alpha : -1.0f;
    }

    // Before the game: the window manager disposes it when the game goes.
    Features::UI::BasePresenter standIn;
    GameHarness game;
    Core::GameContext* ctx = nullptr;
    Features::UI::UIModule* ui = nullptr;
};

}  // namespace Orvane::Tests
