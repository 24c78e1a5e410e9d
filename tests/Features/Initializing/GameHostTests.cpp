/*
 * Boots the whole game in a harness and checks it from outside: the order of the boot steps, the
 * save file, the analytics lines and the systems running in the scene. A test makes a GameHarness,
 * calls Boot, runs some frames so that the loading can finish, and then reads the host, the
 * context or the files. The helpers turn the save and the step titles into plain lists to compare.
 * Tests that need two games give them directories that outlive both, since the harness works on
 * the files in the directory it is given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Boot/GameInitializer.h"
#include "Core/Context/KeyBin.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/Saving/GameDataProvider.h"
#include "Core/Utils/ShortTypeName.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Application.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Log.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Features/Analytics/IAnalyticsPlayerData.h"
#include "Features/Analytics/IAnalyticsProvider.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Camera/CameraShakes.h"
#include "Features/Camera/CameraSubsystems.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameProperties/GamePropertiesRepository.h"
#include "Features/GameProperties/GamePropertyModel.h"
#include "Features/Haptics/HapticsCommand.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Initializing/Private/LoadingPresenter.h"
#include "Features/Initializing/Private/MainNode.h"
#include "Features/Input/InputSubsystem.h"
#include "Features/SlowMotion/SlowMotionSubsystem.h"
#include "Support/ChildProcess.h"
#include "Support/GameHarness.h"
#include "Support/MsgPack.h"
#include "Support/TempDirectory.h"
#include "Support/VectorNear.h"

using namespace Orvane;
using namespace Orvane::Tests;
using testing::ElementsAre;

namespace {

// Opened as binary so that no byte is translated on the way. A file that cannot be opened gives an
// empty vector, not an error.
std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The keys of a MessagePack map in file order.
std::vector<std::string> MapKeys(const msgpack::object& map) {
    // The object must be a map, as via is a union and its map member is read unchecked; the test
    // asserts the type first. A key that is not a string throws.
    std::vector<std::string> keys;
    for (uint32_t i = 0; i < map.via.map.size; ++i)
        keys.push_back(map.via.map.ptr[i].key.as<std::string>());
    return keys;
}

// Keeps the order of the node's own children, so the list can be compared with the order of the
// keys in the file.
std::vector<std::string> MainChildren(const Features::Initializing::MainNode& node) {
    std::vector<std::string> keys;
    const auto& children = node.dataModel->baseDataModels();
    for (int32_t i = 0; i < children.Count(); ++i)
        keys.emplace_back(children[i].key);
    return keys;
}

// Usable only after Boot, and the reference lasts no longer than the game it came from.
Features::Initializing::MainNode& Main(GameHarness& game) {
    return *game.Host().Boot()->nodeRegistry->Get<Features::Initializing::MainNode>();
}

// The boot's own steps, without those the A/B module takes for its remote fetch.
std::vector<std::string> BootSteps(const GameHarness& game) {
    std::vector<std::string> steps;
    // rfind with position 0 matches only at the start of the title, so a step that merely mentions
    // the module further on stays in the list.
    for (const std::string& title : game.StepTitles())
        if (title.rfind("AB Module ", 0) != 0 && title != "Create AB Models")
            steps.push_back(title);
    return steps;
}

// The steps sent to analytics: those up to the initializer's stop of the timer.
std::vector<std::string> StepsUntilTheTimerStops(const GameHarness& game) {
    std::vector<std::string> steps = game.StepTitles();
    const auto stop = std::find(steps.begin(), steps.end(), "Complete Initialization Process");
    // The stop step itself is kept, so the cut begins one past it. If it is not there, nothing is
    // cut, because stepping past end() is not allowed.
    steps.erase(stop == steps.end() ? stop : stop + 1, steps.end());
    return steps;
}

// Compares the file with two sources: the live tree and registry, and the static order table. A
// repository added in one place but not the other, or in another position, fails here.
TEST(GameHostTest, ANewGameBootsThroughEveryStepAndSavesMainWithTheRepositoriesInRegistrationOrder) {
    GameHarness game;
    game.Boot();
    game.RunFrames(10);
    EXPECT_THAT(
        BootSteps(game),
        ElementsAre("Startup", "Modules initialization started", "Modules initialization finished",
                    "Game node register repositories", "Load game data started", "Load game data finished",
                    "InitAB", "Nodes launch", "Scene setup", "GameInitializer", "GameInit Start",
                    "Start Initializing DataProviders", "Global Providers Initialized",
                    "Feature Group 0 Start", "Feature Group 0 Initialized", "Subsystems OnAwake",
                    "Subsystems OnStart", "InitializeRepositories", "Executing Commands",
                    "Complete Initialization Process"));
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 0u);
    ASSERT_NE(game.Host().Initializer(), nullptr);
    EXPECT_TRUE(game.Host().Initializer()->initialized);
    EXPECT_EQ(game.Host().Loading()->tasks, game.Host().Initializer()->TasksAmount());

    // The write must be finished before the file is read below.
    ASSERT_TRUE(game.SaveAndWait());
    const std::vector<char> bytes = ReadBytes(game.DataFile("data"));
    // The handle owns the decoded tree and main below is a reference into it, so it has to stay in
    // scope to the end.
    const msgpack::object_handle root = msgpack::unpack(bytes.data(), bytes.size());
    ASSERT_EQ(root.get().type, msgpack::type::MAP);
    ASSERT_THAT(MapKeys(root.get()), ElementsAre("main"));
    const msgpack::object& main = root.get().via.map.ptr[0].val;
    ASSERT_EQ(main.type, msgpack::type::MAP);
    EXPECT_EQ(MapKeys(main), MainChildren(Main(game)));
    // The written repositories of the order table, in its order, each with its save node.
    std::vector<std::string> names;
    std::vector<std::string> saveKeys;
    for (const Features::Initializing::RepositoryPlace& entry : Features::Initializing::RepositoryOrder()) {
        // A place without a create function has no repository to register, so neither its name nor
        // its key is expected.
        if (entry.create == nullptr)
            continue;
        names.emplace_back(entry.name);
        // A repository with two nodes names both: "first, second".
        for (std::string_view keys = entry.saveKey; !keys.empty();) {
            // For "first, second" the comma is at 5: "first" is taken and the rest starts at 7.
            // Then no comma is found, "second" is taken whole and keys becomes empty, which ends
            // the loop. An empty saveKey adds nothing.
            const std::size_t comma = keys.find(", ");
            saveKeys.emplace_back(keys.substr(0, comma));
            keys = comma == std::string_view::npos ? std::string_view() : keys.substr(comma + 2);
        }
    }
    std::vector<std::string> registered;
    // The objects are polymorphic, so typeid of the dereferenced pointer gives the class of the
    // actual repository and not of the interface.
    for (const Core::IModelRepository<>* repository : Main(game).repositoriesRegistry.repositories)
        registered.push_back(Core::ShortTypeName(typeid(*repository)));
    EXPECT_EQ(registered, names);
    EXPECT_EQ(MapKeys(main), saveKeys);
    // The stored keys themselves, as saves already written hold them.
    ASSERT_GE(saveKeys.size(), 2u);
    // Written out literally because the comparisons above take their keys from the table: a key
    // renamed there would satisfy them, while existing saves would no longer be found under it.
    EXPECT_EQ(saveKeys[0], "ab_data");
    EXPECT_EQ(saveKeys[1], "stat_sig_ab_items");
}

TEST(GameHostTest, LosingTheWindowsFocusSavesTheGame) {
    GameHarness game;
    game.Boot();
    game.RunFrames(10);
    // The count is taken here because the start-up may have written saves of its own; only the one
    // more matters.
    const int32_t written = game.Host().SaveData()->WrittenSaves();
    Engine::Application::SetFocused(false);
    ASSERT_TRUE(game.Host().SaveData()->WaitForPendingSaves(game.Driver()));
    EXPECT_EQ(game.Host().SaveData()->WrittenSaves(), written + 1);
    Engine::Application::SetFocused(true);
    game.RunFrames(5);
    EXPECT_EQ(game.Host().SaveData()->WrittenSaves(), written + 1) << "regaining it writes nothing";
    // A game that ends while a write runs waits for it instead of pulling the lock from under it.
    Engine::Application::SetFocused(false);
}

// The expected steps come from the harness's own record of titles, so the test holds for any list
// of steps as long as the events follow it.
TEST(GameHostTest, EveryBootStepIsSentToAnalyticsInOrderThenTheSystemsCount) {
    GameHarness game;
    game.Boot();
    game.RunFrames(10);
    std::vector<std::string> steps;
    std::vector<nlohmann::json> systems;
    for (const std::string& line : game.AnalyticsLines()) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (!event.contains("name"))
            continue;  // a record of another service
        // The step is the key of the event's first parameter, not its value, so the key is what is
        // collected.
        if (event.at("name") == "BOOT_TIME")
            steps.push_back(event.at("parameters").begin().key());
        else if (event.at("name") == "SystemInitializing")
            systems.push_back(event.at("parameters"));
    }
    EXPECT_EQ(steps, StepsUntilTheTimerStops(game));
    ASSERT_EQ(systems.size(), 1u);
    nlohmann::json expected;
    // The count is sent as text, and it is taken from the running frame loop so that a new system
    // needs no change here.
    expected["Systems Count"] = std::to_string(game.Host().Initializer()->frameLoop.updates.length);
    EXPECT_EQ(systems[0], expected);
}

// Compares the saves as trees. Figures that are meant to move are checked one by one and then
// copied back from the first save, so that the equality at the end covers everything else.
TEST(GameHostTest, ASecondRunLoadsTheSaveAndWritesItBackUnchangedButForTheSession) {
    TempDirectory data;
    const std::string directory = data.Path().string();
    // The first run is a process of its own, as it would be.
    ASSERT_EQ(RunInChildProcess([&] {
                  GameHarness game(directory);
                  game.Boot();
                  game.RunFrames(10);
                  // The exit code is what the parent checks, so the child folds its two conditions
                  // into it: 0 only if the save was written and no error was logged.
                  return game.SaveAndWait() && game.Log().Count(Engine::LogLevel::Error) == 0 ? 0 : 1;
              }),
              0);
    const std::vector<char> first = ReadBytes((data.Path() / "data").string());
    // An empty result would mean the first run left no readable file, and there would be nothing
    // to compare.
    ASSERT_FALSE(first.empty());

    GameHarness game(directory);
    game.Boot();
    game.RunFrames(10);
    ASSERT_TRUE(game.SaveAndWait());
    // The second run is a session of its own: only the user record's session figures and the play time have
    // moved on.
    const auto tree = [](const std::vector<char>& bytes) { return nlohmann::json::from_msgpack(bytes); };
    nlohmann::json before = tree(first);
    nlohmann::json after = tree(ReadBytes(game.DataFile("data")));
    // These are references into the two trees, so the assignment further down changes after
    // itself.
    auto& userBefore = before["main"]["UserData"];
    auto& userAfter = after["main"]["UserData"];
    EXPECT_EQ(userAfter["session_cnt"].get<int>(), userBefore["session_cnt"].get<int>() + 1);
    EXPECT_EQ(userAfter["previous_session_playtime"], userBefore["current_session_playtime"]);
    EXPECT_GT(userAfter["current_session_playtime"].get<double>(), 0.0);
    // Replaces the whole user record, so the final equality no longer sees any of its fields.
    userAfter = userBefore;
    // Play time counts on across runs.
    auto& playerBefore = before["main"]["PlayerDataModel"];
    auto& playerAfter = after["main"]["PlayerDataModel"];
    EXPECT_GT(playerAfter["playTime"].get<double>(), playerBefore["playTime"].get<double>());
    playerAfter["playTime"] = playerBefore["playTime"];
    // The spawners near the camera go on filling their groups, one enemy a frame: their counters only
    // move on, and none is lost.
    auto& spawnsBefore = before["main"]["locationDataModel"]["spawns"];
    auto& spawnsAfter = after["main"]["locationDataModel"]["spawns"];
    // Compared before the loop, since looking up a missing key with [] would add it to the second
    // tree. With equal sizes, a lost spawner shows up as a null entry whose number cannot be read.
    ASSERT_EQ(spawnsAfter.size(), spawnsBefore.size());
    for (const auto& [key, spawner] : spawnsBefore.items()) {
        EXPECT_GE(spawnsAfter[key]["amount"].get<int>(), spawner["amount"].get<int>()) << key;
        EXPECT_GE(spawnsAfter[key]["lastSpawn"].get<int64_t>(), spawner["lastSpawn"].get<int64_t>()) << key;
    }
    spawnsAfter = spawnsBefore;
    EXPECT_EQ(after, before);
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 0u);
}

TEST(GameHostTest, AnUnreadableSaveIsKeptAsideAndTheGameStartsNew) {
    TempDirectory data;
    // MessagePack assigns no meaning to a leading 0xc1, so decoding fails on the first byte.
    const std::vector<char> garbage = {'\xc1', 'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    std::ofstream(data.Path() / "data", std::ios::binary)
        .write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    GameHarness game(data.Path().string());
    game.Boot();
    game.RunFrames(10);
    EXPECT_THAT(BootSteps(game), testing::Contains("Complete Initialization Process"));
    // Exactly one error: the unreadable save is reported once, and the new game that follows adds
    // none.
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 1u);

    std::vector<std::string> keptAside;
    // Only the start of the name is matched, as what follows it is no concern of this test.
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        if (entry.path().filename().string().rfind("data.corrupt-", 0) == 0)
            keptAside.push_back(entry.path().string());
    ASSERT_EQ(keptAside.size(), 1u);
    EXPECT_EQ(ReadBytes(keptAside[0]), garbage);
    // A game that began with a bad file must still be able to write a new one.
    ASSERT_TRUE(game.SaveAndWait());
}

// A game is torn down whole: a second one in the same process starts from nothing of the first.
TEST(GameHostTest, ASecondGameInTheSameProcessHoldsNothingOfTheFirst) {
    // Both directories are declared outside the block because the first save is read again after
    // its game has ended.
    TempDirectory firstData;
    TempDirectory secondData;
    {
        // The block ends the first game before the second is made.
        GameHarness game(firstData.Path().string());
        game.Boot();
        game.RunFrames(10);
        Core::GameContext& ctx = *game.Host().Boot()->gameContext;
        auto* properties = ctx.Find<Features::GameProperties::GamePropertiesRepository>();
        ASSERT_NE(properties, nullptr);
        // A property no other game creates serves as a marker to search for, in the context and in
        // the raw bytes of the saves.
        properties->GetOrCreate("first_game_only")->data->intValue->Value(5);
        ASSERT_TRUE(game.SaveAndWait());
    }
    const std::vector<char> firstSave = ReadBytes((firstData.Path() / "data").string());
    const std::string marker = "first_game_only";
    // The marker must be in the first save; otherwise its absence from the second would prove
    // nothing.
    ASSERT_NE(std::search(firstSave.begin(), firstSave.end(), marker.begin(), marker.end()), firstSave.end());

    GameHarness game(secondData.Path().string());
    game.Boot();
    game.RunFrames(10);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    const auto& properties = ctx.GetKeyBin<Features::GameProperties::GamePropertyModel*>();
    EXPECT_FALSE(Has(properties, Core::StringHash(marker)));
    EXPECT_EQ(properties.iteration.length, 0);
    // Repositories left over from the first game would make the bin longer than the second game's
    // own registry.
    EXPECT_EQ(ctx.GetBin<Core::IModelRepository<>*>().elems.length,
              Main(game).repositoriesRegistry.repositories.length);
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 0u);

    ASSERT_TRUE(game.SaveAndWait());
    const std::vector<char> secondSave = ReadBytes(game.DataFile("data"));
    EXPECT_EQ(std::search(secondSave.begin(), secondSave.end(), marker.begin(), marker.end()),
              secondSave.end());
    // The second game must not have touched the first one's file either.
    EXPECT_EQ(ReadBytes((firstData.Path() / "data").string()), firstSave);
}

// What the next steps draw through and steer by is in the booted scene and runs every frame: the rig
// (whose lens is the main camera) follows the assembled character with this frame's sticks, shakes after the
// follow, and the touch controls see through the interface camera; vibration and slow motion answer.
TEST(GameHostTest, TheBootedSceneHasTheCameraRigAndTheTouchControlsWithTheirSystemsRunning) {
    GameHarness game;
    game.Boot();
    game.RunFrames(10);
    ASSERT_TRUE(game.Host().Initializer()->initialized);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;

    // Exactly one of each is expected in these bins: a second rig, interface camera or touch
    // control would mean that the scene was built twice.
    ASSERT_EQ(ctx.GetBin<Orvane::Camera::CameraCore*>().elems.length, 1);
    Orvane::Camera::CameraCore& rig = *ctx.GetBin<Orvane::Camera::CameraCore*>().elems.data[0];
    ASSERT_NE(rig.cam, nullptr);
    EXPECT_EQ(Engine::Camera::main(), rig.cam);
    ASSERT_EQ(ctx.GetBin<Engine::Camera*>().elems.length, 1);
    Engine::Camera* uiCamera = ctx.GetBin<Engine::Camera*>().elems.data[0];
    ASSERT_EQ(ctx.GetBin<Features::Input::InputProvider*>().elems.length, 1);
    const Features::Input::InputProvider& touch =
        *ctx.GetBin<Features::Input::InputProvider*>().elems.data[0];
    EXPECT_EQ(touch.canvas->worldCamera, uiCamera);
    EXPECT_TRUE(touch.canvas->enabled());
    ASSERT_EQ(ctx.GetBin<Features::Input::InputData>().elems.length, 1);

    const Core::KeyBin<Orvane::Camera::CameraTargetData>& records =
        ctx.GetKeyBin<Orvane::Camera::CameraTargetData>();
    const Engine::Vector3 offset =
        Get(records, static_cast<int32_t>(Orvane::Camera::CameraTargetMode::Player)).offset;
    // The camera follows the character the start-up assembled.
    ASSERT_EQ(ctx.GetBin<Orvane::Camera::ICameraTarget*>().elems.length, 1);
    const Orvane::Camera::ICameraTarget& target = *ctx.GetBin<Orvane::Camera::ICameraTarget*>().elems.data[0];
    ASSERT_EQ(ctx.GetBin<Features::Character::CharacterCore*>().elems.length, 1);
    // Compares addresses: the camera's target is the character itself, not something placed where
    // it stands.
    EXPECT_EQ(&target, ctx.GetBin<Features::Character::CharacterCore*>().elems.data[0]);
    // One more frame lets the rig follow before its position is compared with the target's plus
    // the mode's offset.
    game.RunFrames(1);
    Tests::ExpectNear(rig.tr->position(), target.Position() + offset);

    // The aim stick, read this frame, leads the rig toward where the player aims.
    Engine::Input::FindJoystick(Features::Input::AimJoystickName)->SetInput({1.0f, 0.0f});
    game.RunFrames(1);
    EXPECT_TRUE(ctx.GetBin<Features::Input::InputData>().elems.data[0].isAiming);
    // Only the direction is checked, because the look-ahead eases in and one frame covers just a
    // part of it.
    EXPECT_GT(rig.tr->position().x, target.Position().x + offset.x);
    // Lets go of the stick, so that the checks of the shake start without aiming.
    Engine::ResetInput();

    Core::Execute(ctx, Orvane::Camera::CameraShakeCommand{.shake = "Hit"});
    game.RunFrames(1);
    EXPECT_EQ(ctx.GetBin<Orvane::Camera::BaseCameraShake*>().elems.length, 1);
    // Two seconds are enough for the shake to end and leave the bin by itself.
    game.AdvanceSeconds(2.0);
    EXPECT_EQ(ctx.GetBin<Orvane::Camera::BaseCameraShake*>().elems.length, 0);
    // Done shaking, the rig is where the follow puts it (the look-ahead still easing back).
    const Orvane::Camera::CameraTargetData player =
        Get(records, static_cast<int32_t>(Orvane::Camera::CameraTargetMode::Player));
    // The direction times the distance is what is left of the look-ahead; the record is read again
    // above because it has changed since the offset was taken.
    Tests::ExpectNear(rig.tr->position(),
                      target.Position() + offset + player.currentShiftDir * player.farDistance);

    Core::Execute(ctx, Features::SlowMotion::HeadshotSlowMotion(4.0f));
    game.RunFrames(4);
    EXPECT_LT(Engine::Time::timeScale(), 0.5f);
    game.AdvanceSeconds(2.0);
    // Exact equality: time must come back to precisely 1, as any remainder would go on slowing the
    // game.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    // The debug time control runs in the scene: S speeds time up, D puts it back.
    Engine::Input::SetKey(Engine::KeyCode::S, true);
    game.RunFrames(1);
    // One frame with S held adds 0.01. The sum is not exact in binary, hence the tolerant
    // comparison, while D sets 1 outright.
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.01f);
    // S is released before D is pressed, so that the two do not act in the same frame.
    Engine::Input::SetKey(Engine::KeyCode::S, false);
    Engine::Input::SetKey(Engine::KeyCode::D, true);
    game.RunFrames(1);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    Engine::ResetInput();

    // A first run has vibration on.
    Core::Execute(ctx, Features::Haptics::HapticsCommand{});
    game.RunFrames(1);
    // The line in the log is how the vibration is observed here.
    EXPECT_THAT(game.Log().Texts(Engine::LogLevel::Info),
                testing::Contains("Haptics: emphasis, amplitude 0.1, frequency 0.1 (local)"));
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 0u);
}

// The booted game reports to every analytics service: ad revenue reaches the three ad providers (the
// impression one reads the player's totals, published by the player repository), a logged error is
// reported, and the social service started beside the boot.
TEST(GameHostTest, EveryAnalyticsPieceIsConnectedInTheBootedGame) {
    GameHarness game;
    game.Boot();
    game.RunFrames(10);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    // Asserted before the revenue is reported, since one of the providers reads its figures from
    // this object.
    ASSERT_NE(ctx.Find<Features::Analytics::IAnalyticsPlayerData>(), nullptr);
    const auto& adProviders = ctx.GetBin<Features::Analytics::IAdAnalyticsProvider*>();
    ASSERT_EQ(adProviders.elems.length, 3);
    for (int32_t i = 0; i < adProviders.elems.length; ++i)
        EXPECT_NO_THROW(adProviders.elems.data[i]->ReportAdRevenue(0.02, "USD", "Local", "unit", "HUD", "c1",
                                                                   "REWARDED"));
    EXPECT_EQ(ctx.GetBin<Features::Analytics::IRevenueAnalyticsProvider*>().elems.length, 3);
    // Logged on purpose to see it passed on, which is why this test does not end by counting
    // errors.
    Engine::Log::Error("a fault worth reporting");

    std::vector<std::string> records;
    for (const std::string& line : game.AnalyticsLines()) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        // Other services write lines too, so only errors and the social service's records are
        // kept. value() yields an empty string for a line that names no service.
        if (entry.contains("record") &&
            (entry.at("record") == "error" || entry.value("service", "") == "social"))
            records.push_back(
                entry.at("record").get<std::string>() +
                (entry.contains("message") ? " " + entry.at("message").get<std::string>() : ""));
    }
    // A record without a message is listed by its name alone; an error is followed by its text.
    EXPECT_THAT(records, testing::Contains("initialized"));
    EXPECT_THAT(records, testing::Contains("error a fault worth reporting"));
}

}  // namespace
