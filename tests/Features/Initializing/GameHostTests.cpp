#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/GameData/DataModel.h"
#include "Core/GameInitializer.h"
#include "Features/Initializing/MainNode.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/UI/LoadingPresenter.h"
#include "Support/GameHarness.h"
#include "Support/TempDirectory.h"

using namespace Orvane;
using namespace Orvane::Tests;
using testing::ElementsAre;

namespace {

std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The keys of a MessagePack map in file order.
std::vector<std::string> MapKeys(const msgpack::object& map) {
    std::vector<std::string> keys;
    for (uint32_t i = 0; i < map.via.map.size; ++i)
        keys.push_back(map.via.map.ptr[i].key.as<std::string>());
    return keys;
}

std::vector<std::string> MainChildren(const Features::Initializing::MainNode& node) {
    std::vector<std::string> keys;
    const auto& children = node.dataModel->baseDataModels();
    for (int32_t i = 0; i < children.Count(); ++i)
        keys.emplace_back(children[i].key);
    return keys;
}

Features::Initializing::MainNode& Main(GameHarness& game) {
    return *game.Host().Boot()->nodeRegistry->Get<Features::Initializing::MainNode>();
}

TEST(GameHostTest, ANewGameBootsThroughEveryStepAndSavesMainWithTheRepositoriesInRegistrationOrder) {
    GameHarness game;
    game.Boot();
    game.RunFrames(10);
    EXPECT_THAT(
        game.StepTitles(),
        ElementsAre("Startup", "Modules initialization started", "Modules initialization finished",
                    "Game node register repositories", "Load game data started", "Load game data finished",
                    "InitAB", "Nodes launch", "Scene setup", "GameInitializer", "GameInit Start",
                    "Start Initializing DataProviders", "Global Providers Initialized", "Subsystems OnAwake",
                    "Subsystems OnStart", "InitializeRepositories", "Executing Commands",
                    "Complete Initialization Process"));
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 0u);
    ASSERT_NE(game.Host().Initializer(), nullptr);
    EXPECT_TRUE(game.Host().Initializer()->initialized);
    EXPECT_EQ(game.Host().Loading()->tasks, 1);

    ASSERT_TRUE(game.SaveAndWait());
    const std::vector<char> bytes = ReadBytes(game.DataFile("data"));
    const msgpack::object_handle root = msgpack::unpack(bytes.data(), bytes.size());
    ASSERT_EQ(root.get().type, msgpack::type::MAP);
    ASSERT_THAT(MapKeys(root.get()), ElementsAre("main"));
    const msgpack::object& main = root.get().via.map.ptr[0].val;
    ASSERT_EQ(main.type, msgpack::type::MAP);
    EXPECT_EQ(MapKeys(main), MainChildren(Main(game)));
    EXPECT_FALSE(MapKeys(main).empty());
}

TEST(GameHostTest, EveryBootStepIsSentToAnalyticsInOrderThenTheSystemsCount) {
    GameHarness game;
    game.Boot();
    game.RunFrames(10);
    std::vector<std::string> steps;
    std::vector<nlohmann::json> systems;
    for (const std::string& line : game.AnalyticsLines()) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event.at("name") == "BOOT_TIME")
            steps.push_back(event.at("parameters").begin().key());
        else if (event.at("name") == "SystemInitializing")
            systems.push_back(event.at("parameters"));
    }
    EXPECT_EQ(steps, game.StepTitles());
    ASSERT_EQ(systems.size(), 1u);
    nlohmann::json expected;
    expected["Systems Count"] = std::to_string(game.Host().Initializer()->frameLoop.updates.length);
    EXPECT_EQ(systems[0], expected);
}

TEST(GameHostTest, ASecondRunLoadsTheSaveAndWritesItBackUnchanged) {
    TempDirectory data;
    std::vector<char> first;
    {
        GameHarness game(data.Path().string());
        game.Boot();
        game.RunFrames(10);
        ASSERT_TRUE(game.SaveAndWait());
        first = ReadBytes(game.DataFile("data"));
    }
    GameHarness game(data.Path().string());
    game.Boot();
    game.RunFrames(10);
    ASSERT_TRUE(game.SaveAndWait());
    EXPECT_EQ(ReadBytes(game.DataFile("data")), first);
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 0u);
}

TEST(GameHostTest, AnUnreadableSaveIsKeptAsideAndTheGameStartsNew) {
    TempDirectory data;
    const std::vector<char> garbage = {'\xc1', 'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    std::ofstream(data.Path() / "data", std::ios::binary)
        .write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    GameHarness game(data.Path().string());
    game.Boot();
    game.RunFrames(10);
    EXPECT_THAT(game.StepTitles(), testing::Contains("Complete Initialization Process"));
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 1u);

    std::vector<std::string> keptAside;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        if (entry.path().filename().string().rfind("data.corrupt-", 0) == 0)
            keptAside.push_back(entry.path().string());
    ASSERT_EQ(keptAside.size(), 1u);
    EXPECT_EQ(ReadBytes(keptAside[0]), garbage);
    ASSERT_TRUE(game.SaveAndWait());
}

}  // namespace
