/*
 * Checks that a scene component publishes itself in the context's bin when it starts and leaves
 * the bin when its object is destroyed. SceneDataModule has to be given the context before the
 * component starts, for that is how the component finds the bin. RunPendingStarts stands for the
 * moment in the scene loop when new components start.
 */
#include <gtest/gtest.h>

#include "Core/Boot/SceneDataModule.h"
#include "Core/Boot/SceneProvider.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Support/LogCapture.h"

using namespace Orvane;

namespace {

class Beacon final : public Core::SceneProvider<Beacon> {
public:
    Beacon* GetData() override { return this; }
};

class SceneProviderTest : public ::testing::Test {
protected:
    // Runs while ctx still exists, since the fixture's members are destroyed after TearDown.
    void TearDown() override { Engine::SceneLoop::Shutdown(); }
    Core::GameContext ctx;
};

TEST_F(SceneProviderTest, PublishesItselfWhenItsObjectStartsAndLeavesWhenItIsDestroyed) {
    Core::SceneDataModule module;
    module.Init(ctx);
    Beacon* beacon = Engine::GameObject::Create("Beacon")->AddComponent<Beacon>();
    // Adding the component is not enough to publish it; that waits for its start.
    EXPECT_EQ(ctx.GetBin<Beacon*>().elems.length, 0);
    Engine::SceneLoop::RunPendingStarts();
    ASSERT_EQ(ctx.GetBin<Beacon*>().elems.length, 1);
    EXPECT_EQ(ctx.GetBin<Beacon*>().elems.data[0], beacon);

    Engine::DestroyImmediate(&beacon->gameObject());
    EXPECT_EQ(ctx.GetBin<Beacon*>().elems.length, 0);
}

TEST_F(SceneProviderTest, StartingBeforeTheModuleHasAContextIsAnErrorAndPublishesNothing) {
    Tests::LogCapture log;
    Beacon* beacon = Engine::GameObject::Create("Early")->AddComponent<Beacon>();
    Engine::SceneLoop::RunPendingStarts();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_EQ(ctx.GetBin<Beacon*>().elems.length, 0);
    Engine::DestroyImmediate(&beacon->gameObject());
    // Still one error: destroying a component that was never published adds no second one.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(SceneProviderTest, DestroyedAfterItsBinWasEmptiedRemovesNothing) {
    Tests::LogCapture log;
    Core::SceneDataModule module;
    module.Init(ctx);
    Beacon* beacon = Engine::GameObject::Create("Beacon")->AddComponent<Beacon>();
    Engine::SceneLoop::RunPendingStarts();
    // The beacon still counts as started but is no longer in the bin, so its removal must find
    // nothing and stay silent.
    Core::Clear(ctx.GetBin<Beacon*>());
    Engine::DestroyImmediate(&beacon->gameObject());
    EXPECT_EQ(ctx.GetBin<Beacon*>().elems.length, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
