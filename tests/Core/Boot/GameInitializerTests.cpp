/*
 * Boots a GameInitializer from JSON assets and checks the order in which its modules, providers,
 * features and subsystems run, wake, update and are disposed. Make builds the component from an
 * asset, Initialize returns a task, and frames are run until that task ends. The fakes write what
 * happens to them into a shared Journal, some lines with the frame they fell in, while boot step
 * titles are gathered in steps. Further tests cover a repeated feature, a failing provider,
 * destruction halfway and an unknown type.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Boot/GameInitializer.h"
#include "Core/Boot/InitializerFakes.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Support/AssetFolder.h"
#include "Support/LogCapture.h"

using namespace Orvane;
using namespace Orvane::Tests;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class GameInitializerTest : public ::testing::Test {
protected:
    // The Journal is shared between tests and must start empty. The providers have different frame
    // counts so that their overlap can be seen: A takes 2 and B takes 1, which makes B finish
    // first although A is listed first. In Initializers/Main the priority 5 feature C stands
    // between A and B of priority 0, so list order and priority order give different results, and
    // D is switched off.
    void SetUp() override {
        RegisterFakeTypes();
        Journal().clear();
        Core::DebugTimer::Initialize(nullptr);
        Core::DebugTimer::SetupHandler(
            [this](Core::GameContext*, const Core::DebugTimer::DebugBootStep& step) {
                steps.push_back(step.title);
            });
        Engine::SceneLoop::Attach(driver);
        assets.Write("Modules/Audio", R"({"type": "FakeModule", "name": "Audio"})")
            .Write("Providers/Own1", R"({"type": "FakeProvider", "name": "own1", "frames": 1})")
            .Write("Providers/Own2", R"({"type": "FakeProvider", "name": "own2"})")
            .Write("Providers/A", R"({"type": "FakeProvider", "name": "A", "frames": 2})")
            .Write("Providers/B", R"({"type": "FakeProvider", "name": "B", "frames": 1})")
            .Write("Providers/C", R"({"type": "FakeProvider", "name": "C"})")
            .Write("Providers/D", R"({"type": "FakeProvider", "name": "D"})")
            .Write("Providers/Broken",
                   R"({"type": "FakeProvider", "name": "broken", "frames": 1, "fail": true})")
            .Write("Subsystems/Own", R"({"type": "LifecycleSubsystem", "name": "own"})")
            .Write("Subsystems/Plain", R"({"type": "PlainSubsystem"})")
            .Write("Subsystems/SA", R"({"type": "UpdatingSubsystem", "name": "SA"})")
            .Write("Subsystems/SB", R"({"type": "LifecycleSubsystem", "name": "SB"})")
            .Write("Subsystems/SD", R"({"type": "UpdatingSubsystem", "name": "SD"})")
            .Write("Features/A", R"({"dataProviders": ["Providers/A"], "subsystems": ["Subsystems/SA"]})")
            .Write("Features/B", R"({"dataProviders": ["Providers/B"], "subsystems": ["Subsystems/SB"]})")
            .Write("Features/C", R"({"dataProviders": ["Providers/C"]})")
            .Write("Features/D", R"({"dataProviders": ["Providers/D"], "subsystems": ["Subsystems/SD"]})")
            .Write("Features/Broken", R"({"dataProviders": ["Providers/Broken"]})")
            .Write("Initializers/Main", R"({
                "type": "GameInitializer",
                "modules": ["Modules/Audio"],
                "dataProviders": ["Providers/Own1", "Providers/Own2"],
                "subsystems": ["Subsystems/Own", "Subsystems/Plain"],
                "scriptableFeatures": [
                    {"enabled": true, "priority": 0, "scriptableFeature": "Features/A"},
                    {"enabled": true, "priority": 5, "scriptableFeature": "Features/C"},
                    {"enabled": true, "priority": 0, "scriptableFeature": "Features/B"},
                    {"enabled": false, "priority": 3, "scriptableFeature": "Features/D"}
                ]})")
            .Write("Initializers/Twice", R"({
                "type": "GameInitializer",
                "scriptableFeatures": [
                    {"enabled": true, "priority": 1, "scriptableFeature": "Features/C"},
                    {"enabled": true, "priority": 1, "scriptableFeature": "Features/C"}
                ]})")
            .Write("Initializers/Failing", R"({
                "type": "GameInitializer",
                "subsystems": ["Subsystems/Own"],
                "scriptableFeatures": [
                    {"enabled": true, "priority": 0, "scriptableFeature": "Features/Broken"},
                    {"enabled": true, "priority": 0, "scriptableFeature": "Features/C"}
                ]})");
        assets.Open();
    }
    // The loop is shut down here, while the driver member it was attached to is still alive.
    void TearDown() override { Engine::SceneLoop::Shutdown(); }

    // Configuring resolves the assets the initializer refers to, so a bad reference throws from
    // here, before Initialize. The game object owns the component, and the reference is good only
    // until that object is destroyed.
    Core::GameInitializer& Make(const std::string& key) {
        auto* initializer = Engine::GameObject::Create("Initializer")->AddComponent<Core::GameInitializer>();
        initializer->Configure(Engine::AssetDatabase::Main().Root(key));
        return *initializer;
    }
    // Runs frames until the task has ended; at most 50.
    void RunUntilDone(const Engine::Task<void>& task) {
        // The limit turns a task that hangs into a failed test instead of an endless loop.
        // Completed covers failed and cancelled tasks too, so callers go on to check GetResult.
        for (int i = 0; i < 50 && !task.IsCompleted(); ++i)
            driver.RunFrame();
        ASSERT_TRUE(task.IsCompleted());
    }
    // Gives the frame of the first line that starts with the entry, or -1 if there is none: for
    // "provided A @7" it is 7. The " @" belongs to the match, so that "provide A" does not find
    // "provided A" and entries stay apart when one begins with another.
    static int64_t FrameOf(const std::string& entry) {
        auto it = std::find_if(Journal().begin(), Journal().end(),
                               [&](const std::string& line) { return line.rfind(entry + " @", 0) == 0; });
        return it == Journal().end() ? -1 : std::stoll(it->substr(it->find('@') + 1));
    }

    Engine::FrameDriver driver;
    AssetFolder assets;
    Core::GameContext ctx;
    FakeTracker tracker;
    std::vector<std::string> steps;
};

TEST_F(GameInitializerTest, StepsAndProvidersRunInOrderWithFeatureGroupsByAscendingPriority) {
    LogCapture log;
    Core::GameInitializer& initializer = Make("Initializers/Main");
    Engine::Task<void> task = initializer.Initialize(ctx, tracker);
    RunUntilDone(task);
    task.GetResult();

    // Groups come by ascending priority, and the titles run through the whole boot. There is no
    // group 3, because its one feature, D, is disabled.
    EXPECT_THAT(steps, ElementsAre("GameInit Start", "Init Module Audio", "Start Initializing DataProviders",
                                   "Global Providers Initialized", "Feature Group 0 Start",
                                   "Feature Group 0 Initialized", "Feature Group 5 Start",
                                   "Feature Group 5 Initialized", "Subsystems OnAwake", "Subsystems OnStart",
                                   "InitializeRepositories"));
    // The initializer's own providers one after another.
    EXPECT_LE(FrameOf("provided own1"), FrameOf("provide own2"));
    // Both priority-0 sockets start together; priority 5 only after both ended and a frame passed.
    EXPECT_EQ(FrameOf("provide A"), FrameOf("provide B"));
    // B ends before A, which shows that the two wait side by side; one after the other, A would
    // have ended first.
    EXPECT_LT(FrameOf("provided B"), FrameOf("provided A"));
    EXPECT_GT(FrameOf("provide C"), FrameOf("provided A"));
    // The disabled socket counts towards the total but runs nothing.
    EXPECT_EQ(FrameOf("provide D"), -1);
    // The total is 2 own providers, 4 sockets and 1 more, which makes 7. The completed count is 2
    // providers and the 3 enabled sockets, so it ends at 5, short of the total.
    EXPECT_EQ(tracker.amount, 2 + 4 + 1);
    EXPECT_EQ(tracker.completedTasks, 2 + 3);
    EXPECT_TRUE(initializer.initialized);
    const auto infos = log.Texts(Engine::LogLevel::Info);
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(),
                            [](const std::string& line) {
                                // The fixed start is 24 characters and " ms" is 3, so a length
                                // above 27 means that something stands between them. The duration
                                // itself varies from run to run and is not compared.
                                return line.rfind("INITIALIZED FEATURES in ", 0) == 0 && line.size() > 27 &&
                                       line.substr(line.size() - 3) == " ms";
                            }),
              1);
}

TEST_F(GameInitializerTest, WakesStartsUpdatesAndDisposesInListOrderSkippingDisabledSockets) {
    Core::GameInitializer& initializer = Make("Initializers/Main");
    Engine::Task<void> task = initializer.Initialize(ctx, tracker);
    RunUntilDone(task);
    task.GetResult();

    // Provider lines are left out to keep the subsystems' order readable. The space in "start "
    // limits the match to that whole word.
    std::vector<std::string> lifecycle;
    for (const std::string& line : Journal())
        if (line.rfind("awake", 0) == 0 || line.rfind("start ", 0) == 0)
            lifecycle.push_back(line);
    // The initializer's own subsystems come before those of its features. SA leaves no start line
    // and the plain subsystem leaves no line at all, while SD is missing because its feature is
    // disabled.
    EXPECT_THAT(lifecycle, ElementsAre("awake own", "awake SA", "awake SB", "start own", "start SB"));
    // SA alone is in the update lists. SD is of the same updating type, but its socket is off.
    ASSERT_EQ(initializer.frameLoop.updates.length, 1);
    ASSERT_EQ(initializer.frameLoop.fixedUpdates.length, 1);

    // Loading the key again gives the very object the initializer uses, which is why its counters
    // can be read here.
    auto& sa = Core::AssetObjects::Load<Core::Subsystem<>>("Subsystems/SA");
    auto& updating = dynamic_cast<UpdatingSubsystem&>(sa);
    driver.RunFrames(6);
    // Exactly six, one for each frame run here, so no update reached it before the boot had ended.
    // Fixed updates follow their own step and need not match the frames, so they are only checked
    // to have happened.
    EXPECT_EQ(updating.updates, 6);
    EXPECT_GT(updating.fixedUpdates, 0);
    EXPECT_EQ(dynamic_cast<UpdatingSubsystem&>(Core::AssetObjects::Load<Core::Subsystem<>>("Subsystems/SD"))
                  .updates,
              0);

    // Emptied so that the comparison sees the teardown alone. No frame is run after the
    // destruction: disposal has to happen within the call.
    Journal().clear();
    Engine::DestroyImmediate(&initializer.gameObject());
    // Own providers go first, then each enabled feature with its provider before its subsystem,
    // then own subsystems, and modules last. Features follow the list here, not the priority: C,
    // with priority 5, goes before B, with priority 0.
    EXPECT_THAT(Journal(), ElementsAre("dispose own1", "dispose own2", "dispose A", "dispose SA", "dispose C",
                                       "dispose B", "dispose SB", "dispose own", "dispose Audio"));
}

// Repeated sockets are not merged. With no own providers the total is 2 sockets and 1 more, so 3,
// of which 2 are completed.
TEST_F(GameInitializerTest, ASocketListedTwiceIsInitialisedTwice) {
    Engine::Task<void> task = Make("Initializers/Twice").Initialize(ctx, tracker);
    RunUntilDone(task);
    task.GetResult();
    EXPECT_EQ(std::count_if(Journal().begin(), Journal().end(),
                            [](const std::string& line) { return line.rfind("provided C", 0) == 0; }),
              2);
    EXPECT_EQ(tracker.amount, 3);
    EXPECT_EQ(tracker.completedTasks, 2);
}

TEST_F(GameInitializerTest, AFailingProviderFailsTheInitialisationBeforeTheSubsystemsWake) {
    // The broken provider shares group 0 with the sound feature C, so the group starts but must
    // not be reported as initialized.
    Core::GameInitializer& initializer = Make("Initializers/Failing");
    Engine::Task<void> task = initializer.Initialize(ctx, tracker);
    RunUntilDone(task);
    EXPECT_THROW(task.GetResult(), std::runtime_error);
    EXPECT_THAT(steps, testing::Contains("Feature Group 0 Start"));
    EXPECT_THAT(steps, testing::Not(testing::Contains("Feature Group 0 Initialized")));
    // Subsystems wake only after all feature groups have succeeded, so the failure leaves the
    // initializer's own subsystem asleep.
    EXPECT_THAT(Journal(), testing::Not(testing::Contains("awake own")));
    EXPECT_FALSE(initializer.initialized);
}

TEST_F(GameInitializerTest, DestroyedWhileInitialisingStopsAtTheNextWait) {
    Core::GameInitializer& initializer = Make("Initializers/Main");
    Engine::Task<void> task = initializer.Initialize(ctx, tracker);
    // Two frames are too few for this boot to end, so the object is destroyed while providers are
    // still being waited for.
    driver.RunFrames(2);
    Engine::DestroyImmediate(&initializer.gameObject());
    // Destruction does not end the task by itself; it ends with the cancellation once the wait it
    // is in resumes. The initializer reference is no longer valid here, so the test goes on with
    // the task and the recorded steps.
    RunUntilDone(task);
    EXPECT_THROW(task.GetResult(), Engine::OperationCanceledException);
    EXPECT_THAT(steps, testing::Not(testing::Contains("Subsystems OnAwake")));
}

TEST_F(GameInitializerTest, AnUnknownTypeNamesTheAssetField) {
    assets.Write("Subsystems/Unknown", R"({"type": "NoSuchSubsystem"})")
        .Write("Initializers/Unknown",
               R"({"type": "GameInitializer", "subsystems": ["Subsystems/Unknown"]})");
    // SetUp has already opened the folder, so it is opened again to take in the two assets just
    // written.
    assets.Open();
    try {
        // The error comes from configuring the component. Its text carries the unknown type's
        // name, and File gives the asset file.
        Make("Initializers/Unknown");
        FAIL() << "no error";
    } catch (const Engine::AssetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("NoSuchSubsystem"));
        EXPECT_THAT(e.File(), HasSubstr("Unknown.json"));
    }
}

}  // namespace
