/*
 * Drives the create and reclaim calls for pooled views along two routes. A call with a key goes to
 * the composite pool's entry for that key, and a call without one goes to the single ComponentPool
 * published in the context. The fixture publishes that unkeyed pool and registers "Glow" and
 * "Smoke" over one template before each case. A view carries its key until it is reclaimed, and
 * the key then picks the pool it returns to. The cases compare view pointers, parents and the
 * pools' counts to tell a reused copy from a new one.
 */
#include "Core/Pools/PooledViews.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "Engine/UI/RectTransform.h"
#include "PoolFixture.h"
#include "Support/AllocationCounter.h"

using namespace Orvane::Core;
using namespace Orvane::Engine;
using Orvane::Tests::AllocationScope;
using Orvane::Tests::ExpectNear;
using Orvane::Tests::SampleView;

namespace {

// The context's slots live for the process; ctest runs every case in a process of its own.
class PooledViewsTest : public Orvane::Tests::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        unkeyed = std::make_unique<ComponentPool<SampleView>>(Reference("Bullet"));
        // No copies are made ahead, so the counts a case checks come only from views it created
        // itself.
        Warm(*unkeyed, false, 0);
        // The slot holds a raw pointer while the fixture keeps ownership, so the pool has to
        // outlive its stay in the context.
        ctx.Set<ComponentPool<SampleView>>(unkeyed.get());
        for (const char* key : {"Glow", "Smoke"}) {
            Task<void> registered = Keyed().RegisterPool(ctx, key, Reference("Spark"), false, 0);
            // GetResult throws whatever failure the task stored, so a registration that failed
            // stops the set-up here and not some later assertion.
            registered.GetResult();
        }
    }
    void TearDown() override {
        // The pool is destroyed with the fixture, after TearDown; the slot outlives both, so it
        // must be emptied first.
        ctx.Set<ComponentPool<SampleView>>(nullptr);
        PoolTest::TearDown();
    }

    CompositePool<SampleView>& Keyed() { return *ctx.Get<CompositePool<SampleView>>(); }

    std::unique_ptr<ComponentPool<SampleView>> unkeyed;
};

TEST_F(PooledViewsTest, KeyedViewsReturnToThePoolOfTheirKeyLastInFirstOut) {
    SampleView* a = CreatePooled<SampleView>(ctx, "Glow");
    SampleView* b = CreatePooled<SampleView>(ctx, "Glow", parent);
    SampleView* smoke = CreatePooled<SampleView>(ctx, "Smoke", Vector3{1, 2, 3}, Quaternion{1, 0, 0, 0});
    EXPECT_EQ(a->key, "Glow");
    EXPECT_EQ(b->Transform().parent(), parent);
    EXPECT_EQ(smoke->key, "Smoke");
    ExpectNear(smoke->Transform().position(), {1, 2, 3});

    ReclaimPooled(ctx, a);
    ReclaimPooled(ctx, b);
    ReclaimPooled(ctx, smoke);
    EXPECT_EQ(b->Transform().parent(), parent) << "keyed views keep their parent";
    EXPECT_EQ(Keyed().GetPool("Glow").instances, 2);
    EXPECT_EQ(Keyed().GetPool("Smoke").instances, 1);
    // Glow took a back first and b second, so b comes out first and a after it. Comparing pointers
    // shows that the idle copies are reused.
    EXPECT_EQ(CreatePooled<SampleView>(ctx, "Glow"), b);
    EXPECT_EQ(CreatePooled<SampleView>(ctx, "Glow"), a);
    EXPECT_EQ(CreatePooled<SampleView>(ctx, "Smoke", Vector3{}, Quaternion{1, 0, 0, 0}, parent), smoke);
    EXPECT_EQ(smoke->Transform().parent(), parent);
}

// The last argument of ReclaimPooled decides where the idle view waits: false leaves it under its
// current parent, true moves it below the pool's root. Either way it counts as returned and can be
// handed out again.
TEST_F(PooledViewsTest, UnkeyedViewsComeFromThePoolInTheContextAndHonourRestoreRoot) {
    SampleView* kept = CreatePooled<SampleView>(ctx, parent);
    SampleView* restored = CreatePooled<SampleView>(ctx, parent, Vector3(2.0f));
    EXPECT_TRUE(kept->key.empty());
    ExpectNear(restored->Transform().localScale(), Vector3(2.0f));

    ReclaimPooled(ctx, kept, false);
    ReclaimPooled(ctx, restored, true);
    EXPECT_EQ(kept->Transform().parent(), parent);
    EXPECT_EQ(restored->Transform().parent(), unkeyed->root.Get());
    EXPECT_EQ(unkeyed->instances, 2);
    EXPECT_EQ(CreatePooled<SampleView>(ctx), restored);
    EXPECT_EQ(CreatePooled<SampleView>(ctx, Vector3{4, 0, 0}, Quaternion{1, 0, 0, 0}), kept);
    ExpectNear(kept->Transform().position(), {4, 0, 0});

    // With a parent and a final true, the position is taken relative to that parent, so {1, 0, 0}
    // must come back as the local position.
    SampleView* local =
        CreatePooled<SampleView>(ctx, Vector3{1, 0, 0}, Quaternion{1, 0, 0, 0}, Vector3(3.0f), parent, true);
    EXPECT_EQ(local->Transform().parent(), parent);
    ExpectNear(local->Transform().localPosition(), {1, 0, 0});
    ExpectNear(local->Transform().localScale(), Vector3(3.0f));
}

TEST_F(PooledViewsTest, ARectangleRootTakesTheViewAtItsLocalOriginUnturned) {
    // An idle copy parked elsewhere and a fresh one both land at the rectangle's origin.
    SampleView* parked = CreatePooled<SampleView>(ctx, parent);
    // This view stays under the parent and away from the pool's root, so the loop below starts
    // with a copy that has to be moved.
    ReclaimPooled(ctx, parked, false);
    GameObject* panel = GameObject::Create("Panel", parent);
    // The offset gives the check its force: a view left at the parent's origin would read about
    // {-3, -4, -5} below the panel, not zero.
    panel->transform().SetLocalPosition({3, 4, 5});
    auto* rect = panel->AddComponent<RectTransform>();

    // A braced list is evaluated left to right, so the first view is the parked copy and the
    // second has to be made new.
    for (SampleView* view : {CreatePooled<SampleView>(ctx, rect), CreatePooled<SampleView>(ctx, rect)}) {
        EXPECT_EQ(view->Transform().parent(), &panel->transform());
        ExpectNear(view->Transform().localPosition(), {0, 0, 0});
        const Quaternion turn = view->Transform().localRotation();
        // A quaternion and its negative describe the same rotation, so w may be 1 or -1 for a view
        // that is not turned.
        EXPECT_NEAR(std::abs(turn.w), 1.0f, 1e-5f);
    }

    SampleView* keyed = CreatePooled<SampleView>(ctx, "Glow", rect);
    EXPECT_EQ(keyed->key, "Glow");
    EXPECT_EQ(keyed->Transform().parent(), &panel->transform());
}

TEST_F(PooledViewsTest, AnUnregisteredKeyFailsWithoutSideEffects) {
    // Glow gets one returned view first, so a failing call that touched a registered pool would
    // show in its count or in the view's gets.
    SampleView* glow = CreatePooled<SampleView>(ctx, "Glow");
    ReclaimPooled(ctx, glow);
    const int32_t madeBefore = made;
    const int32_t parentChildren = parent->childCount();

    EXPECT_THROW(CreatePooled<SampleView>(ctx, "Ghost", parent), PoolNotFoundError);
    EXPECT_THROW(CreatePooled<SampleView>(ctx, "Ghost", Vector3{}, Quaternion{1, 0, 0, 0}, parent, true),
                 PoolNotFoundError);
    EXPECT_EQ(made, madeBefore);
    EXPECT_EQ(parent->childCount(), parentChildren);
    EXPECT_EQ(Keyed().pools.size(), 2u);
    EXPECT_EQ(Keyed().GetPool("Glow").instances, 1);
    EXPECT_EQ(glow->gets, 1);

    // The stray comes from the unkeyed pool and is given a key nobody registered. Reclaim looks
    // the pool up by that key and throws before the view is marked idle or told of its reclaim, so
    // it stays in use.
    SampleView* stray = CreatePooled<SampleView>(ctx);
    stray->key = "Ghost";
    EXPECT_THROW(ReclaimPooled(ctx, stray), PoolNotFoundError);
    EXPECT_FALSE(stray->IsPooledIdle());
    EXPECT_EQ(stray->reclaims, 0);
}

TEST_F(PooledViewsTest, AContextWithoutTheUnkeyedPoolSaysSo) {
    // With the slot empty, the create call must report the missing instance by an exception and
    // not follow a null pointer.
    ctx.Set<ComponentPool<SampleView>>(nullptr);
    EXPECT_THROW(CreatePooled<SampleView>(ctx), MissingInstanceError);
}

TEST_F(PooledViewsTest, KeyedCreateAndReclaimAllocateNothingOnceWarm) {
    // The first round makes the copy and may allocate. Counting starts after it, and the 50 rounds
    // that follow pass the same view out and back.
    ReclaimPooled(ctx, CreatePooled<SampleView>(ctx, "Glow"));
    AllocationScope scope;
    for (int round = 0; round < 50; ++round)
        ReclaimPooled(ctx, CreatePooled<SampleView>(ctx, "Glow"));
    EXPECT_EQ(scope.Count(), 0);
}

}  // namespace
