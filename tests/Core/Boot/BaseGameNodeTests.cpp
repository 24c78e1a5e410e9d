/*
 * Drives game nodes and their registry through real scenes, one frame at a time. Launching a node
 * creates its scene at once and puts the initializer from its asset into it a frame later; the
 * registry moves between nodes, disposing the one it leaves. The fixture supplies the assets,
 * frame driver and context, and the tests observe the result through the scene manager, the shared
 * Journal and the titles of the boot steps. Tasks and scene changes advance only as the driver
 * runs frames, so the frame counts in the tests matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Boot/BaseGameNode.h"
#include "Core/Boot/CoreTypes.h"
#include "Core/Boot/GameInitializer.h"
#include "Core/Boot/InitializerFakes.h"
#include "Core/Boot/NodeRegistry.h"
#include "Core/Boot/SubGameNode.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/AssetFolder.h"
#include "Support/LogCapture.h"

using namespace Orvane;
using namespace Orvane::Tests;
using testing::ElementsAre;

namespace {

// A node with its own place, like the game's main node but without repositories.
class TopNode final : public Core::BaseGameNode {
public:
    using BaseGameNode::BaseGameNode;
    void Initialize(Core::GameContext&) override { Note("initialize", sceneKey); }
    // With a parent, the parent is disposed to the end before this node launches; without one the
    // node launches directly. The parent is stored only after its disposal has finished.
    Engine::Task<void> Open(BaseGameNode* parentNode, Core::GameContext& ctx,
                            Core::ILoadingTracker& tracker) override {
        if (parentNode != nullptr) {
            co_await parentNode->Dispose();
            parent = parentNode;
        }
        co_await Launch(ctx, tracker);
    }
    void SetUpRepositories(Core::GameContext&) override { Note("publish repositories of", sceneKey); }
};
// A second type of top node, needed because the registry takes one node of each type. Its Open
// ends at once, as the test that uses it goes no further than Init.
class OtherTopNode final : public Core::BaseGameNode {
public:
    using BaseGameNode::BaseGameNode;
    void Initialize(Core::GameContext&) override { Note("initialize", sceneKey); }
    Engine::Task<void> Open(BaseGameNode*, Core::GameContext&, Core::ILoadingTracker&) override { co_return; }
};
// Adds nothing of its own, so the tests see the behaviour of SubGameNode itself.
class ArenaNode final : public Core::SubGameNode {
public:
    using SubGameNode::SubGameNode;
};

class GameNodeTest : public ::testing::Test {
protected:
    // The types are registered before the assets that name them are opened, and the Journal is
    // emptied because it is shared between tests.
    void SetUp() override {
        Core::RegisterCoreTypes();
        RegisterFakeTypes();
        Journal().clear();
        // The handler captures this fixture, so the titles of boot steps are collected in its
        // steps in the order they are reported.
        Core::DebugTimer::SetupHandler(
            [this](Core::GameContext*, const Core::DebugTimer::DebugBootStep& step) {
                steps.push_back(step.title);
            });
        Engine::SceneLoop::Attach(driver);
        assets.Write("Providers/Main", R"({"type": "FakeProvider", "name": "main"})")
            .Write("Providers/Arena", R"({"type": "FakeProvider", "name": "arena"})")
            .Write("Initializers/MainInitializer",
                   R"({"type": "GameInitializer", "dataProviders": ["Providers/Main"]})")
            .Write("Initializers/ArenaInitializer",
                   R"({"type": "GameInitializer", "dataProviders": ["Providers/Arena"]})");
        assets.Open();
    }
    // Runs while the fixture's members still exist, so the scene loop is shut down before the
    // driver it is attached to is destroyed.
    void TearDown() override { Engine::SceneLoop::Shutdown(); }

    // Looks at the first root object alone. Null can mean no such scene, a scene still without
    // objects, or a root without the component, so tests that must tell these apart check the
    // scene as well.
    static Core::GameInitializer* InitializerIn(const std::string& scene) {
        Engine::Scene* found = Engine::SceneManager::GetSceneByName(scene);
        if (found == nullptr || found->rootCount() == 0)
            return nullptr;
        return found->GetRoot(0)->GetComponent<Core::GameInitializer>();
    }

    Engine::FrameDriver driver;
    AssetFolder assets;
    Core::GameContext ctx;
    FakeTracker tracker;
    std::vector<std::string> steps;
};

TEST_F(GameNodeTest, LaunchCreatesTheActiveSceneWaitsAFrameThenInstantiatesAndInitialisesTheInitializer) {
    TopNode node("Initializers/MainInitializer", "main");
    // No frame has run yet: the launch goes on inside this call up to its first wait, which is why
    // the scene can be checked right after it.
    Engine::Task<void> launch = node.Launch(ctx, tracker);
    ASSERT_NE(Engine::SceneManager::GetSceneByName("main"), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), Engine::SceneManager::GetSceneByName("main"));
    EXPECT_EQ(node.scene.Get(), Engine::SceneManager::GetSceneByName("main"));
    EXPECT_EQ(InitializerIn("main"), nullptr);

    // One frame ends the wait that follows the creation of the scene, and the initializer appears.
    // Its object is named after the last part of the asset key, "MainInitializer".
    driver.RunFrame();
    Core::GameInitializer* initializer = InitializerIn("main");
    ASSERT_NE(initializer, nullptr);
    EXPECT_EQ(initializer->gameObject().name(), "MainInitializer");
    EXPECT_EQ(node.gameInitializerInstance, initializer);
    EXPECT_EQ(initializer->dataProviders.size(), 1u);

    driver.RunFrames(5);
    ASSERT_TRUE(launch.IsCompleted());
    // A task that failed also counts as completed; GetResult throws its error and so fails the
    // test.
    launch.GetResult();
    EXPECT_TRUE(initializer->initialized);
    EXPECT_THAT(steps, testing::Contains("GameInit Start"));
    EXPECT_EQ(steps.front(), "Scene setup");
}

TEST_F(GameNodeTest, RunDisposesTheNodeLeftAndTheSubNodePublishesItsParentsRepositories) {
    Core::NodeRegistry registry(&tracker);
    TopNode& top = registry.Register(std::make_unique<TopNode>("Initializers/MainInitializer", "main"));
    ArenaNode& arena =
        registry.Register(std::make_unique<ArenaNode>("Initializers/ArenaInitializer", "arena"));
    registry.Launch(ctx);
    driver.RunFrames(5);
    ASSERT_NE(InitializerIn("main"), nullptr);
    ASSERT_TRUE(InitializerIn("main")->initialized);

    // Emptied after the first launch so that the indexes below count from the switch.
    Journal().clear();
    // Leaves TopNode for ArenaNode. The main node is disposed first, and only then are its
    // repositories published again on behalf of the arena.
    registry.Run<TopNode, ArenaNode>(ctx);
    driver.RunFrames(6);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("main"), nullptr);
    ASSERT_NE(InitializerIn("arena"), nullptr);
    EXPECT_TRUE(InitializerIn("arena")->initialized);
    EXPECT_EQ(arena.parent, &top);
    // The pointer must be cleared along with the scene, since the initializer it named is gone.
    EXPECT_EQ(top.gameInitializerInstance, nullptr);
    ASSERT_GE(Journal().size(), 3u);
    EXPECT_EQ(Journal()[0], "dispose main");
    EXPECT_EQ(Journal()[1], "publish repositories of main");

    // Closing the sub-node goes back to its parent, which launches anew with a fresh scene and
    // initializer.
    registry.Close<ArenaNode>(ctx);
    driver.RunFrames(6);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("arena"), nullptr);
    ASSERT_NE(InitializerIn("main"), nullptr);
    EXPECT_TRUE(InitializerIn("main")->initialized);
}

TEST_F(GameNodeTest, RegistryInitialisesInRegistrationOrderAndRefusesATypeTwice) {
    Core::NodeRegistry registry(&tracker);
    registry.Register(std::make_unique<TopNode>("Initializers/MainInitializer", "main"));
    registry.Register(std::make_unique<OtherTopNode>("Initializers/ArenaInitializer", "other"));
    // The refusal goes by the node's type: the scene key "again" is new, yet a second TopNode
    // throws. The refused node is not counted below.
    EXPECT_THROW(registry.Register(std::make_unique<TopNode>("Initializers/MainInitializer", "again")),
                 std::invalid_argument);
    registry.Init(ctx);
    EXPECT_THAT(Journal(), ElementsAre("initialize main", "initialize other"));
    EXPECT_EQ(registry.Count(), 2);
}

TEST_F(GameNodeTest, LaunchingOrSwitchingToNodesThatAreNotRegisteredIsLogged) {
    LogCapture log;
    Core::NodeRegistry empty(&tracker);
    empty.Launch(ctx);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);

    Core::NodeRegistry registry(&tracker);
    registry.Register(std::make_unique<TopNode>("Initializers/MainInitializer", "main"));
    // The target is not registered, so the switch is logged and main is not opened either. The
    // counts add up: one error from the empty registry, then one each from Run and Close, makes
    // three.
    registry.Run<TopNode, ArenaNode>(ctx);
    registry.Close<ArenaNode>(ctx);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("main"), nullptr);
}

TEST_F(GameNodeTest, AnInitializerOfAnUnknownTypeFailsTheLaunch) {
    assets.Write("Initializers/Odd", R"({"type": "NoSuchInitializer"})");
    // The folder is opened again after the write, in the same order as in SetUp.
    assets.Open();
    TopNode node("Initializers/Odd", "odd");
    Engine::Task<void> launch = node.Launch(ctx, tracker);
    // The asset is turned into an object after the one-frame wait, so the error ends the task
    // during this frame and comes out of GetResult instead of out of Launch.
    driver.RunFrame();
    ASSERT_TRUE(launch.IsCompleted());
    EXPECT_THROW(launch.GetResult(), Engine::AssetError);
}

}  // namespace
