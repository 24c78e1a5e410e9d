/*
 * Follows a provider that puts one view into the scene and publishes its pointer in the context's
 * bin. Both have happened when Provide returns, while its task completes only after the next
 * frame. Dispose takes the pointer out of the bin and destroys the copy.
 */
#include "Core/Providers/InstanceStaticDataProvider.h"

#include <gtest/gtest.h>

#include "Core/Context/Bin.h"
#include "Engine/FrameDriver.h"
#include "ProviderFixture.h"

namespace {

using namespace Orvane::Core;
using Orvane::Engine::Task;
using Orvane::Tests::SampleView;

class MainCameraProvider final : public InstanceStaticDataProvider<SampleView> {};

class InstanceStaticDataProviderTest : public Orvane::Tests::ProviderTest {
protected:
    Orvane::Engine::FrameDriver driver;
};

TEST_F(InstanceStaticDataProviderTest, PublishesOneCopyAndCompletesAFrameLater) {
    MainCameraProvider provider;
    provider.ReadData(Asset("Providers/MainCamera"));
    Task<void> provided = provider.Provide(ctx);

    ASSERT_NE(provider.i, nullptr);
    Bin<SampleView*>& bin = ctx.GetBin<SampleView*>();
    ASSERT_EQ(bin.elems.length, 1);
    EXPECT_EQ(bin.elems.data[0], provider.i);
    EXPECT_FALSE(provided.IsCompleted());
    driver.RunFrame();
    ASSERT_TRUE(provided.IsCompleted());
    provided.GetResult();

    // The handle can report that its object has died, which the raw pointer in the provider
    // cannot.
    const Orvane::Engine::Handle<SampleView> copy(provider.i);
    provider.Dispose(ctx);
    EXPECT_EQ(bin.elems.length, 0);
    Frame();
    EXPECT_FALSE(copy.IsAlive());
}

TEST_F(InstanceStaticDataProviderTest, DisposeLeavesACopyTheSceneDestroyedAlone) {
    MainCameraProvider provider;
    provider.ReadData(Asset("Providers/MainCamera"));
    Task<void> provided = provider.Provide(ctx);
    // The copy dies while the task still waits for its frame. Dispose must then clear the bin
    // without using the dead object, and the task must still finish without a failure.
    Orvane::Engine::DestroyImmediate(&provider.i->gameObject());
    provider.Dispose(ctx);
    EXPECT_EQ(ctx.GetBin<SampleView*>().elems.length, 0);
    driver.RunFrame();
    provided.GetResult();
}

TEST_F(InstanceStaticDataProviderTest, AMissingTemplateFailsProvide) {
    MainCameraProvider provider;
    provider.asset = MainCameraProvider::Asset("Missing");
    Task<void> provided = provider.Provide(ctx);
    // Provide itself returns normally; the failure sits in the completed task until GetResult
    // throws it.
    ASSERT_TRUE(provided.IsCompleted());
    EXPECT_THROW(provided.GetResult(), std::out_of_range);
    EXPECT_EQ(ctx.GetBin<SampleView*>().elems.length, 0);
}

}  // namespace
