/*
 * Pins down how a ComponentPool loads its template, hands out views, parks them and lets them go.
 * Views enter the cache by warm-up or Reclaim and leave it by Get, last in first out; with no
 * usable idle view, Get copies the template. The tests read two kinds of evidence: the pool's own
 * instances and cachedObjects, and the counts kept by SampleView and the fixture's made. A pool
 * must be warmed before Get, and deferred destruction needs a Frame before a handle reads as dead.
 */
#include "Core/Pools/ComponentPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Scene/Handle.h"
#include "PoolFixture.h"
#include "Support/AllocationCounter.h"
#include "Support/LogCapture.h"

using namespace Orvane::Core;
using namespace Orvane::Engine;
using Orvane::Tests::AllocationScope;
using Orvane::Tests::ExpectNear;
using Orvane::Tests::ExpectSameRotation;
using Orvane::Tests::kParked;
using Orvane::Tests::LogCapture;
using Orvane::Tests::SampleView;

namespace {

// The components all differ, so a swapped axis or a position taken for a scale shows up as a
// failure.
const Vector3 kPosition{1, 2, 3};
const Quaternion kRotation = QuaternionFromEuler({0, 30, 0});
const Vector3 kScale{2, 3, 4};

class ComponentPoolTest : public Orvane::Tests::PoolTest {
protected:
    // Starts unloaded: a test has to call Warm before Get can succeed.
    ComponentPool<SampleView> pool{Reference("Bullet")};
};

TEST_F(ComponentPoolTest, WarmUpParksTheCopiesUnderTheRootAndHandsOutTheLastMadeFirst) {
    Warm(pool, true, 5);
    Transform* root = pool.root.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->gameObject().isKeptAcrossLoads());
    EXPECT_EQ(root->childCount(), 5);
    EXPECT_EQ(pool.instances, 5);
    EXPECT_EQ(pool.cachedObjects.length, 5);
    for (int32_t i = 0; i < root->childCount(); ++i) {
        auto* view = root->GetChild(i)->gameObject().GetComponent<SampleView>();
        // Warm-up sends a new copy through OnReclaim before caching it, so the count is already 1
        // though nobody has used the view.
        EXPECT_EQ(view->reclaims, 1);
        EXPECT_TRUE(view->IsPooledIdle());
        ExpectNear(view->Transform().position(), kParked);
    }

    // The cache gives back copies 5 down to 1. The sixth Get finds it empty and makes a new copy,
    // whose madeAs is 6.
    std::vector<int32_t> order;
    for (int i = 0; i < 6; ++i)
        order.push_back(Get(pool, ctx)->madeAs);
    EXPECT_EQ(order, (std::vector<int32_t>{5, 4, 3, 2, 1, 6}));
    EXPECT_EQ(pool.instances, 0);
}

TEST_F(ComponentPoolTest, WithoutPrewarmOnlyTheTemplateIsLoaded) {
    EXPECT_THROW(Get(pool, ctx), std::logic_error) << "nothing to copy before the load";
    // Either argument alone turns prewarming off: the flag is false despite an amount of 5, or the
    // flag is true with an amount of 0.
    for (auto [prewarm, amount] : {std::pair{false, 5}, std::pair{true, 0}}) {
        Warm(pool, prewarm, amount);
        EXPECT_EQ(pool.instances, 0);
        EXPECT_EQ(made, 0);
    }
    SampleView* view = Get(pool, ctx);
    // A form without a parent puts a newly made copy under the pool's root.
    EXPECT_EQ(view->Transform().parent(), pool.root.Get());
    EXPECT_EQ(view->gets, 1);
}

TEST_F(ComponentPoolTest, WarmUpOfAnUnknownTemplateFails) {
    ComponentPool<SampleView> missing(Reference("Rocket"));
    // The failure is stored in the completed task rather than thrown by WarmUp, so it surfaces
    // only at GetResult.
    Task<void> warmUp = missing.WarmUp(ctx, true, 3);
    ASSERT_TRUE(warmUp.IsCompleted());
    EXPECT_THROW(warmUp.GetResult(), std::out_of_range);
    EXPECT_EQ(missing.instances, 0);
}

TEST_F(ComponentPoolTest, ATemplateWithoutThePooledComponentIsRefusedAndLeavesNothing) {
    Templates::Register("Crate", [](GameObject&) {});
    ComponentPool<SampleView> crates(Reference("Crate"));
    // Loading succeeds because no copy is made here; the absent component is noticed when Get
    // makes the first one.
    Warm(crates, false, 0);
    EXPECT_THROW(Get(crates, ctx), std::logic_error);
    // No frame is run after the throw, so the rejected copy has to be gone from the root at once,
    // not at the end of the frame.
    EXPECT_EQ(crates.root->childCount(), 0);
}

TEST_F(ComponentPoolTest, ReclaimedViewsComeBackLastInFirstOut) {
    Warm(pool, false, 0);
    SampleView* a = Get(pool, ctx);
    SampleView* b = Get(pool, ctx);
    SampleView* c = Get(pool, ctx);
    // The order of return differs from the order of making, so the expected c, a, b can come only
    // from the order of the Reclaim calls.
    for (SampleView* view : {b, a, c})
        Reclaim(pool, view, ctx, false);
    EXPECT_EQ(pool.instances, 3);
    EXPECT_EQ(Get(pool, ctx), c);
    EXPECT_EQ(Get(pool, ctx), a);
    EXPECT_EQ(Get(pool, ctx), b);
    EXPECT_EQ(made, 3);
}

TEST_F(ComponentPoolTest, TakingAndReclaimingAllocatesNothingOnceWarm) {
    Warm(pool, true, 2);
    Reclaim(pool, Get(pool, parent, ctx), ctx, true);  // lets the parent's child list grow once
    AllocationScope scope;
    for (int round = 0; round < 50; ++round) {
        // Two views are out at a time, which matches the two prewarmed copies; a third would force
        // a new copy and break both counts below. Taking b under parent and restoring it to the
        // root covers reparenting in both directions.
        SampleView* a = Get(pool, ctx);
        SampleView* b = Get(pool, kPosition, kRotation, parent, ctx);
        Reclaim(pool, b, ctx, true);
        Reclaim(pool, a, ctx, false);
    }
    EXPECT_EQ(scope.Count(), 0);
    EXPECT_EQ(made, 2);
}

// One row per Get form. Each runs once with a new copy and once with an idle copy parked under
// `elsewhere` at world (3, 4, 5).
enum class Parent { RootOrUnchanged, Given };
// Says which pose the caller passes: none at all, one in world space, or one relative to the
// parent.
enum class Placement { None, World, Local };

// Describes one overload by a call that uses it and by what the view must look like afterwards.
// The callback takes a parent even when the overload has none, so that one loop can run all rows.
struct FormCase {
    const char* name;
    std::function<SampleView*(ComponentPool<SampleView>&, Transform* parent, GameContext&)> get;
    Parent parent;
    Placement placement;
    // Empty when the overload takes no scale; a new copy placed by such a form without a pose must
    // keep the template's half size.
    std::optional<Vector3> scale;
};

// Where the overload has a local-space flag, it gets a row for true and one for false, since the
// flag alone changes the expected placement. A new Get form needs a row here to be covered.
std::vector<FormCase> FormCases() {
    using P = ComponentPool<SampleView>&;
    return {
        {"(ctx)", [](P p, Transform*, GameContext& c) { return Get(p, c); }, Parent::RootOrUnchanged,
         Placement::None, std::nullopt},
        {"(parent)", [](P p, Transform* t, GameContext& c) { return Get(p, t, c); }, Parent::Given,
         Placement::None, std::nullopt},
        {"(parent, scale)", [](P p, Transform* t, GameContext& c) { return Get(p, t, kScale, c); },
         Parent::Given, Placement::None, kScale},
        {"(position, rotation)",
         [](P p, Transform*, GameContext& c) { return Get(p, kPosition, kRotation, c); },
         Parent::RootOrUnchanged, Placement::World, std::nullopt},
        {"(position, rotation, parent)",
         [](P p, Transform* t, GameContext& c) { return Get(p, kPosition, kRotation, t, c); }, Parent::Given,
         Placement::World, std::nullopt},
        {"(position, rotation, parent, inLocalSpace)",
         [](P p, Transform* t, GameContext& c) { return Get(p, kPosition, kRotation, t, c, true); },
         Parent::Given, Placement::Local, std::nullopt},
        {"(position, rotation, parent, not inLocalSpace)",
         [](P p, Transform* t, GameContext& c) { return Get(p, kPosition, kRotation, t, c, false); },
         Parent::Given, Placement::World, std::nullopt},
        {"(position, rotation, scale, parent)",
         [](P p, Transform* t, GameContext& c) { return Get(p, kPosition, kRotation, kScale, t, c); },
         Parent::Given, Placement::World, kScale},
        {"(position, rotation, scale, parent, localSpace)",
         [](P p, Transform* t, GameContext& c) { return Get(p, kPosition, kRotation, kScale, t, true, c); },
         Parent::Given, Placement::Local, kScale},
        {"(position, rotation, scale, parent, not localSpace)",
         [](P p, Transform* t, GameContext& c) { return Get(p, kPosition, kRotation, kScale, t, false, c); },
         Parent::Given, Placement::World, kScale},
    };
}

TEST_F(ComponentPoolTest, EveryGetFormPlacesNewAndIdleCopiesAsItPromises) {
    Transform* elsewhere = &GameObject::Create("Elsewhere")->transform();
    elsewhere->SetPosition({-5, 0, 0});
    for (const FormCase& form : FormCases()) {
        for (bool idle : {false, true}) {
            SCOPED_TRACE(std::string(form.name) + (idle ? " idle copy" : " new copy"));
            // A new pool for each case keeps the cache and the root free of views from earlier
            // cases.
            ComponentPool<SampleView> fresh(Reference("Bullet"));
            // With idle false only the template is loaded, so Get has to copy it; with idle true
            // one copy waits in the cache.
            Warm(fresh, idle, 1);
            if (idle) {
                Transform& parked = fresh.cachedObjects.data[0]->Transform();
                // Moves the cached view behind the pool's back, to a parent that is neither the
                // root nor the one passed to Get. Since elsewhere is off the origin, world and
                // local position differ, and a mix-up of the two is caught.
                parked.SetParent(elsewhere, true);
                parked.SetPosition({3, 4, 5});
            }

            SampleView* view = form.get(fresh, parent, ctx);
            Transform& tr = view->Transform();
            // A form without a parent leaves an idle copy where it was parked and puts a new copy
            // under the root.
            Transform* expectedParent = form.parent == Parent::Given ? parent
                                        : idle                       ? elsewhere
                                                                     : fresh.root.Get();
            EXPECT_EQ(tr.parent(), expectedParent);
            switch (form.placement) {
                case Placement::None:
                    // An idle copy keeps its world position even when the form moves it to another
                    // parent. A new copy instead keeps the template's local pose: under the parent
                    // at (10, 0, 0), local (0, 1, 0) is world (10, 1, 0).
                    if (idle) {
                        ExpectNear(tr.position(), {3, 4, 5});
                    } else {
                        ExpectNear(tr.localPosition(), {0, 1, 0});
                        if (!form.scale)
                            ExpectNear(tr.localScale(), Vector3(0.5f));
                    }
                    break;
                case Placement::World:
                    // The given parent is shifted and turned, so a pose applied in local space by
                    // mistake would miss these values.
                    ExpectNear(tr.position(), kPosition);
                    ExpectSameRotation(tr.rotation(), kRotation);
                    break;
                case Placement::Local:
                    ExpectNear(tr.localPosition(), kPosition);
                    ExpectSameRotation(tr.localRotation(), kRotation);
                    break;
            }
            if (form.scale)
                ExpectNear(tr.localScale(), *form.scale);
            // OnGet comes last: it saw the final placement.
            EXPECT_EQ(view->gets, 1);
            EXPECT_FALSE(view->IsPooledIdle());
            EXPECT_EQ(view->parentAtGet, tr.parent());
            ExpectNear(view->positionAtGet, tr.position());
            fresh.Dispose();
        }
    }
}

// The last argument of Reclaim decides only the parent. Both views are moved to the parking
// position and get one OnReclaim either way.
TEST_F(ComponentPoolTest, ReclaimKeepsTheParentUnlessAskedToRestoreTheRoot) {
    Warm(pool, false, 0);
    SampleView* kept = Get(pool, parent, ctx);
    SampleView* restored = Get(pool, parent, ctx);
    Reclaim(pool, kept, ctx, false);
    Reclaim(pool, restored, ctx, true);
    EXPECT_EQ(kept->Transform().parent(), parent);
    EXPECT_EQ(restored->Transform().parent(), pool.root.Get());
    for (SampleView* view : {kept, restored}) {
        EXPECT_EQ(view->reclaims, 1);
        ExpectNear(view->Transform().position(), kParked);
    }
}

TEST_F(ComponentPoolTest, ASecondReclaimIsIgnoredAndReported) {
    LogCapture log;
    Warm(pool, false, 0);
    SampleView* view = Get(pool, ctx);
    Reclaim(pool, view, ctx, false);
    Reclaim(pool, view, ctx, true);
    EXPECT_EQ(pool.instances, 1);
    EXPECT_EQ(view->reclaims, 1);
    EXPECT_EQ(view->Transform().parent(), pool.root.Get());
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);

    // Had the second Reclaim cached the view again, these two calls would return the same pointer.
    // With one entry, the second call has to make a new copy.
    SampleView* first = Get(pool, ctx);
    SampleView* second = Get(pool, ctx);
    EXPECT_EQ(first, view);
    EXPECT_NE(second, view) << "one view must never go to two users";
    // Get clears the idle mark, so this Reclaim is a proper one and not a third repeat.
    Reclaim(pool, first, ctx, false);
    EXPECT_EQ(pool.instances, 1) << "a view handed out again may be reclaimed again";
}

TEST_F(ComponentPoolTest, AViewDestroyedWithTheParentItWasParkedUnderIsNeverHandedOut) {
    Warm(pool, false, 0);
    GameObject* holder = GameObject::Create("Holder");
    SampleView* parked = Get(pool, &holder->transform(), ctx);
    SampleView* rescued = Get(pool, &holder->transform(), ctx);
    // Order matters: parked goes in last and so lies on top of the cache. The next Get meets it
    // first and has to pass over it to reach rescued, which left Holder for the root.
    Reclaim(pool, rescued, ctx, true);
    Reclaim(pool, parked, ctx, false);
    // A handle can still be asked about the view after it is destroyed, when the raw pointer may
    // no longer be used.
    Handle<SampleView> parkedHandle(parked);

    Destroy(holder);
    // Still alive until the end of the frame, but on its way out: skipped and dropped.
    SampleView* first = Get(pool, ctx);
    EXPECT_EQ(first, rescued);
    // Zero shows that the skipped entry left the cache too, not just the one handed out.
    EXPECT_EQ(pool.instances, 0);
    Frame();
    EXPECT_FALSE(parkedHandle.IsAlive());
    EXPECT_TRUE(Handle<SampleView>(first).IsAlive());

    // A dead entry left in the cache is dropped as well.
    GameObject* other = GameObject::Create("Other");
    SampleView* doomed = Get(pool, &other->transform(), ctx);
    Reclaim(pool, doomed, ctx, false);
    DestroyImmediate(other);
    // The pool is not told of the destruction, so the dead entry still counts until a Get comes
    // across it.
    EXPECT_EQ(pool.instances, 1);
    SampleView* fresh = Get(pool, ctx);
    EXPECT_EQ(fresh->madeAs, 4) << "a new copy, after the two parked under Holder and the doomed one";
    EXPECT_EQ(pool.instances, 0);
}

TEST_F(ComponentPoolTest, DisposeDestroysTheRootAndEveryIdleCopyButNotTheViewsInUse) {
    Warm(pool, true, 2);
    SampleView* inUse = Get(pool, parent, ctx);
    // Both prewarmed copies now hang under parent, outside the root. Reclaiming this one without
    // restoring the root makes Dispose find it through the cache, because destroying the root
    // would not reach it.
    SampleView* idleElsewhere = Get(pool, parent, ctx);
    Reclaim(pool, idleElsewhere, ctx, false);
    Handle<Transform> root = pool.root;
    Handle<SampleView> idleHandle(idleElsewhere);
    Handle<SampleView> inUseHandle(inUse);

    pool.Dispose();
    // Destruction is carried out at the end of the frame, so the handles are checked after one has
    // run.
    Frame();
    EXPECT_FALSE(root.IsAlive());
    EXPECT_FALSE(idleHandle.IsAlive());
    // It survives because Get moved it from the root to parent and the cache no longer lists it.
    EXPECT_TRUE(inUseHandle.IsAlive());
    EXPECT_EQ(pool.instances, 0);
    EXPECT_EQ(pool.cachedObjects.length, 0);
    EXPECT_THROW(Get(pool, ctx), std::logic_error) << "the template was let go";
}

}  // namespace
