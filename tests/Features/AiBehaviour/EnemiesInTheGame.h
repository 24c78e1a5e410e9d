/*
 * Boots the whole game for tests about enemies, runs it for a chosen number of frames and hands
 * out its context and its spawners by key.
 */
#pragma once

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Support/GameHarness.h"

namespace Orvane::Tests {

// The booted game with its city's spawners, run for `frames` frames before each test.
class EnemiesInTheGame : public ::testing::Test {
protected:
    explicit EnemiesInTheGame(int frames = 2) : frames_(frames) {}

    void SetUp() override {
        game.Boot();
        game.RunFrames(frames_);
        ASSERT_NE(game.Host().Boot(), nullptr);
        ctx = game.Host().Boot()->gameContext;
    }

    // The spawner is looked up by the hash of its key, which has to belong to a registered one,
    // since the result is dereferenced at once.
    Features::Enemies::EnemySpawnModel& Spawner(const char* key) {
        return *Core::Get(ctx->GetKeyBin<Features::Enemies::EnemySpawnModel*>(), Core::StringHash(key));
    }

    GameHarness game;
    Core::GameContext* ctx = nullptr;

private:
    int frames_;
};

}  // namespace Orvane::Tests
