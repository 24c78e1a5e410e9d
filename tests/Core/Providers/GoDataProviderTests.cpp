/*
 * Follows one scene object through its provider: ReadData takes the asset, Provide makes the copy
 * at once but completes a frame later, and Dispose destroys it.
 */
#include "Core/Providers/GoDataProvider.h"

#include <gtest/gtest.h>

#include "Engine/FrameDriver.h"
#include "ProviderFixture.h"

namespace {

using namespace Orvane::Core;
using Orvane::Engine::Task;
using GoDataProviderTest = Orvane::Tests::ProviderTest;

TEST_F(GoDataProviderTest, PutsOneCopyIntoTheSceneAndDestroysIt) {
    Orvane::Engine::FrameDriver driver;
    GoDataProvider provider;
    provider.ReadData(Asset("Providers/CityLights"));
    Task<void> provided = provider.Provide(ctx);
    ASSERT_TRUE(provider.instance.IsAlive());
    EXPECT_EQ(provider.instance->name(), "Spark");
    EXPECT_FALSE(provided.IsCompleted());
    driver.RunFrame();
    provided.GetResult();

    // A handle of its own keeps the last check independent of what Dispose leaves in the provider.
    const auto copy = provider.instance;
    provider.Dispose(ctx);
    Frame();
    EXPECT_FALSE(copy.IsAlive());
}

}  // namespace
