#pragma once

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/UI/UIModule.h"
#include "Game/CheatVariables.h"
#include "Support/GameHarness.h"

namespace Orvane::Tests {

// The booted game with its heads-up display open: the window count leaves the display out, and what
// hides the display has something to hide.
class BootedGameWithHud : public ::testing::Test {
protected:
    void SetUp() override {
        // The test games pass over the intro (GameHarness); camera tours run again for these tests.
        game.Boot();
        game.RunFrames(10);
        Features::Inventory::CheatVariables::SetSkipFocus(false);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<Features::UI::UIModule>();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->Get("HUD"), nullptr);
        ASSERT_TRUE(ui->Get("HUD")->Opened) << "the start-up opens the display";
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

    GameHarness game;
    Core::GameContext* ctx = nullptr;
    Features::UI::UIModule* ui = nullptr;
};

}  // namespace Orvane::Tests
