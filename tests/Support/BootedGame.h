#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Core/Context/GameContext.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Support/GameHarness.h"

namespace Orvane::Tests {

// The game booted on a fresh save and run for a few frames, with its context: the start of the tests
// that drive the features of a whole game. A fixture that needs more calls this SetUp first.
class BootedGame : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<GameHarness>();
        game->Boot();
        game->RunFrames(10);
        ctx = game->Host().Boot()->gameContext;
    }

    std::unique_ptr<GameHarness> game;
    Core::GameContext* ctx = nullptr;
};

}  // namespace Orvane::Tests
