/*
 * Covers the provider that publishes one unkeyed pool in the context and fills it from its asset.
 * Provide publishes before it warms, so a template that cannot be found leaves a pool in the slot
 * that cannot create views. Dispose empties the pool and unloads its template.
 */
#include "Core/Providers/SingleStaticDataProvider.h"

#include <gtest/gtest.h>

#include "Core/Pools/PooledViews.h"
#include "ProviderFixture.h"

namespace {

using namespace Orvane::Core;
using Orvane::Engine::Task;
using Orvane::Tests::SampleView;

class HpBarProvider final : public SingleStaticDataProvider<SampleView> {};

class SingleStaticDataProviderTest : public Orvane::Tests::ProviderTest {
protected:
    void TearDown() override {
        // The providers are local to their cases and gone by now, while the slot would keep its
        // pointer.
        ctx.Set<ComponentPool<SampleView>>(nullptr);
        ProviderTest::TearDown();
    }
};

TEST_F(SingleStaticDataProviderTest, PublishesItsPoolAndWarmsItFromItsAsset) {
    HpBarProvider provider;
    provider.ReadData(Asset("Providers/HpBar"));
    EXPECT_EQ(provider.asset.key, "Bullet");
    Complete(provider.Provide(ctx));

    ComponentPool<SampleView>* pool = ctx.Get<ComponentPool<SampleView>>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->instances, 3);
    // Three copies exist before the first create call, so warming made them.
    EXPECT_EQ(made, 3);
    EXPECT_NE(CreatePooled<SampleView>(ctx), nullptr);

    provider.Dispose(ctx);
    EXPECT_EQ(pool->instances, 0);
    EXPECT_TRUE(pool->loaded.empty());
}

TEST_F(SingleStaticDataProviderTest, AMissingTemplateFailsProvideButThePoolIsPublishedFirst) {
    HpBarProvider provider;
    provider.asset = HpBarProvider::Asset("Missing");
    Task<void> provided = provider.Provide(ctx);
    ASSERT_TRUE(provided.IsCompleted());
    EXPECT_THROW(provided.GetResult(), std::out_of_range);
    ComponentPool<SampleView>* pool = ctx.Get<ComponentPool<SampleView>>();
    ASSERT_NE(pool, nullptr);
    // The create call finds the published pool, but no template was loaded into it, so it throws
    // and does not return null.
    EXPECT_THROW(CreatePooled<SampleView>(ctx), std::logic_error);
}

}  // namespace
