#pragma once

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Game/UI/UIModule.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::UI::Tests {

// The booted game with its shipped windows, settled for a few frames.
class BootedUI : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.RunFrames(10);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UIModule>();
        ASSERT_NE(ui, nullptr);
    }

    Orvane::Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UIModule* ui = nullptr;
};

}  // namespace Orvane::Features::UI::Tests
