#include "Features/Initializing/CompleteInitializationProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Boot/ILoadingTracker.h"
#include "Core/Boot/Initialization.h"
#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Files.h"
#include "Engine/Preferences.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/PlayerAnalyticsData.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Initializing/LoadingPresenter.h"
#include "Support/GameHarness.h"

using namespace Orvane;
using namespace Orvane::Tests;
using Features::Analytics::AnalyticsCommand;
using Features::Initializing::CompleteInitializationProcess;
using Features::Initializing::CompleteInitializationProcessor;

namespace {

struct Tracker final : Core::ILoadingTracker {
    bool completed = false;
    bool Completed() const override { return completed; }
    void SetTasksAmount(int32_t) override {}
    void UpdateCompletedTasks(int32_t) override {}
    void CompleteLoading() override { completed = true; }
};

struct AnalyticsRecorder final : Core::ICommandRunner<AnalyticsCommand> {
    std::vector<std::string> events;
    void Run(AnalyticsCommand command, Core::GameContext&) override {
        events.push_back(command.event + " " + command.parameters);
    }
};

std::vector<std::string> NotAssembledLines(const GameHarness& game) {
    std::vector<std::string> lines;
    for (const std::string& line : game.Log().Texts(Engine::LogLevel::Error))
        if (line.rfind("Character is not assembled (", 0) == 0)
            lines.push_back(line);
    return lines;
}

// A character that takes 1.5 s: from the frame at which a second has been waited on, every frame says
// so; then the loading completes, "Game loaded" is sent and the first completed load is marked.
TEST(CompleteInitializationProcessTest, WaitsForTheCharacterWithAnErrorLineEveryFrameFromTheFirstSecond) {
    GameHarness game;
    game.Driver().SetFrameStep(0.25f);  // exact in binary, so the waited seconds print exactly
    Engine::Forget(Core::Initialization::OnBeforeSplashScreen());  // the load time counts from here
    Core::GameContext ctx;
    Engine::Preferences preferences(Engine::Files::Persistent());
    ctx.Set<Engine::Preferences>(&preferences);
    Features::GameData::PlayerDataModel record;
    Features::Inventory::PlayerModel player;
    Features::Inventory::PlayerAnalyticsData analytics(record, player);
    ctx.Set<Features::Analytics::IAnalyticsPlayerData>(&analytics);
    AnalyticsRecorder recorder;
    Core::Add(ctx.GetBin<Core::ICommandRunner<AnalyticsCommand>*>(), &recorder);

    Tracker tracker;
    CompleteInitializationProcessor processor;
    Engine::CancellationTokenSource cts;
    Engine::Task<void> task = processor.Run(ctx, CompleteInitializationProcess{{}, &tracker}, cts);
    game.RunFrames(6);  // 1.25 s waited: the first check comes before any frame time has passed
    EXPECT_FALSE(tracker.completed);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(preferences.GetInt(CompleteInitializationProcessor::FirstGameLoadCompletedKey, 0), 0);

    Features::Character::CharacterCore character;
    Core::Add(ctx.GetBin<Features::Character::CharacterCore*>(), &character);
    game.RunFrames(1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(tracker.completed);
    EXPECT_THAT(NotAssembledLines(game), testing::ElementsAre("Character is not assembled (1 s)",
                                                              "Character is not assembled (1.25 s)"));
    EXPECT_THAT(recorder.events,
                testing::ElementsAre(R"(Game loaded {"1":"","PlayTimeMinutes":"0","DaySinceInstall":"0"})"));
    EXPECT_EQ(preferences.GetInt(CompleteInitializationProcessor::FirstGameLoadCompletedKey, 0), 1);
    Core::Remove(ctx.GetBin<Core::ICommandRunner<AnalyticsCommand>*>(), &recorder);
}

// The start-up assembles the character in the first frame pass: the loading completes with no error
// line, and the launch after it counts as an installation that has loaded before.
TEST(CompleteInitializationProcessTest, ABootedGameCompletesItsLoadingInTheFirstFramesWithoutAnErrorLine) {
    GameHarness game;
    game.Boot();
    game.RunFrames(10);
    EXPECT_TRUE(game.Host().Loading()->Completed());
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 0u);
    EXPECT_TRUE(NotAssembledLines(game).empty());
    int loaded = 0;
    for (const std::string& line : game.AnalyticsLines())
        loaded += line.find(R"("name":"Game loaded")") != std::string::npos ? 1 : 0;
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(game.Host().Preferences().GetInt(CompleteInitializationProcessor::FirstGameLoadCompletedKey, 0),
              1);
}

}  // namespace
