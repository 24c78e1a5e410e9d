#pragma once

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Canvas.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/UI/UIModule.h"
#include "Support/GameHarness.h"

namespace Orvane::Tests {

// The booted game with a plain window open under the key "HUD" standing in for the heads-up display:
// the window count leaves the display out, and what hides the display has something to hide.
class BootedGameWithHud : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.RunFrames(10);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<Features::UI::UIModule>();
        ASSERT_NE(ui, nullptr);
        Engine::Task<void> pool = ctx->Get<Core::CompositePool<Features::UI::UIView>>()->RegisterPool(
            *ctx, "HUD", Core::ComponentReference<Features::UI::UIView>("UI/CloseScreen"), false, 0);
        game.RunFrames(1);
        ASSERT_TRUE(pool.IsCompleted());
        hud.key = "HUD";
        Features::UI::RegisterPresenter(*ctx, hud);
        ui->Open("HUD", *ctx);
        game.RunFrames(30);
        ASSERT_EQ(ui->OpenedWindows(), 0);
    }

    // The display's view, or nullptr while it is not open.
    Engine::GameObject* HudObject() const { return hud.view != nullptr ? &hud.view->gameObject() : nullptr; }
    float HudAlpha() const {
        return hud.view != nullptr && hud.view->fadeGroup != nullptr ? hud.view->fadeGroup->alpha : -1.0f;
    }

    // Before the game: the window manager disposes it when the game goes.
    Features::UI::BasePresenter hud;
    GameHarness game;
    Core::GameContext* ctx = nullptr;
    Features::UI::UIModule* ui = nullptr;
};

}  // namespace Orvane::Tests
