/*
 * Checks that CompositePool keeps one ComponentPool per key and sends Get and Reclaim to the right
 * one. A key has to be registered with a template before use; Get then stamps the key on the view,
 * and the caller passes it back to Reclaim. The inner pools are looked at through GetPool to see
 * which of them gained or lost a view.
 */
#include "Core/Pools/CompositePool.h"

#include <gtest/gtest.h>

#include <string>

#include "PoolFixture.h"

using namespace Orvane::Core;
using namespace Orvane::Engine;
using Orvane::Tests::ExpectNear;
using Orvane::Tests::SampleView;

namespace {

class CompositePoolTest : public Orvane::Tests::PoolTest {
protected:
    // Prewarms only for a positive amount; 0 loads the template and makes no copy. GetResult
    // rethrows a failed load, so it stops the test.
    void Register(const char* key, const char* templateKey, int32_t amount) {
        Task<void> registered = pools.RegisterPool(ctx, key, Reference(templateKey), amount > 0, amount);
        ASSERT_TRUE(registered.IsCompleted());
        registered.GetResult();
    }

    CompositePool<SampleView> pools;
};

// Both keys share one template, so only the pool key can tell their views apart.
TEST_F(CompositePoolTest, AKeyedViewKnowsItsKeyAndGoesBackToThatPool) {
    Register("Glow", "Spark", 1);
    Register("Smoke", "Spark", 0);
    SampleView* glow = Get(pools, "Glow", ctx);
    SampleView* smoke = Get(pools, "Smoke", parent, ctx);
    EXPECT_EQ(glow->key, "Glow");
    EXPECT_EQ(smoke->key, "Smoke");
    EXPECT_EQ(smoke->Transform().parent(), parent);

    Reclaim(pools, glow->key, glow, ctx, false);
    EXPECT_EQ(pools.GetPool("Glow").instances, 1);
    EXPECT_EQ(pools.GetPool("Smoke").instances, 0);
    EXPECT_EQ(Get(pools, "Glow", ctx), glow);
    // Smoke's cache is empty, so it must make a copy of its own rather than borrow from Glow.
    EXPECT_NE(Get(pools, "Smoke", ctx), glow);
}

TEST_F(CompositePoolTest, TheKeyedFormsPlaceLikeTheirComponentPoolForms) {
    Register("Glow", "Spark", 0);
    const Vector3 position{1, 2, 3};
    const Quaternion rotation = QuaternionFromEuler({0, 45, 0});
    SampleView* atWorld = Get(pools, "Glow", position, rotation, ctx);
    SampleView* underParent = Get(pools, "Glow", position, rotation, parent, ctx);
    SampleView* local = Get(pools, "Glow", position, rotation, parent, true, ctx);
    EXPECT_EQ(atWorld->Transform().parent(), pools.GetPool("Glow").root.Get());
    ExpectNear(atWorld->Transform().position(), position);
    EXPECT_EQ(underParent->Transform().parent(), parent);
    ExpectNear(underParent->Transform().position(), position);
    EXPECT_EQ(local->Transform().parent(), parent);
    // The true flag makes the same numbers relative to parent, hence the check of localPosition
    // here and of the world position above.
    ExpectNear(local->Transform().localPosition(), position);
    for (SampleView* view : {atWorld, underParent, local})
        EXPECT_EQ(view->key, "Glow");
}

TEST_F(CompositePoolTest, AMissingKeyFailsWithThePoolsOwnText) {
    Register("Glow", "Spark", 0);
    // Caught by hand because the message is compared as well as the type; FAIL is reached only if
    // Get returns.
    try {
        Get(pools, "Ghost", ctx);
        FAIL() << "no pool is registered under Ghost";
    } catch (const PoolNotFoundError& error) {
        EXPECT_STREQ(error.what(), "pool doesnt exist Ghost");
    }
    EXPECT_THROW(pools.GetPool("Ghost"), std::out_of_range);
    EXPECT_EQ(made, 0);
}

TEST_F(CompositePoolTest, RegisteringAKeyAgainReplacesItsPool) {
    Register("Glow", "Spark", 2);
    Register("Glow", "Bullet", 1);
    EXPECT_EQ(pools.pools.size(), 1u);
    // poolable.key is the template's key, not the pool's, so it shows which registration won.
    EXPECT_EQ(pools.GetPool("Glow").poolable.key, "Bullet");
    // One idle copy, not three: the two Spark copies do not carry over to the new pool.
    EXPECT_EQ(pools.GetPool("Glow").instances, 1);
}

TEST_F(CompositePoolTest, DisposeDisposesEveryPoolAndForgetsThem) {
    Register("Glow", "Spark", 1);
    Register("Smoke", "Spark", 1);
    // Copied beforehand, since GetPool throws once the keys are forgotten.
    Handle<Transform> glowRoot = pools.GetPool("Glow").root;
    Handle<Transform> smokeRoot = pools.GetPool("Smoke").root;
    pools.Dispose();
    Frame();
    EXPECT_TRUE(pools.pools.empty());
    EXPECT_FALSE(glowRoot.IsAlive());
    EXPECT_FALSE(smokeRoot.IsAlive());
}

}  // namespace
