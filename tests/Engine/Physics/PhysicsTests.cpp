/*
 * Exercises the physics queries, triggers and rigid bodies on small scenes whose distances can be
 * worked out by hand. Queries are asked directly after objects are placed, with no step between,
 * while bodies move only through Physics::Simulate and triggers report only through
 * Physics::UpdateTriggers. Two derived fixtures add a row of twelve boxes for queries and a ball
 * with a body for simulation. Two tests compare against something other than fixed numbers: one
 * counts allocations over repeated frames, the other checks the scene-wide ray queries against
 * asking each collider alone.
 */
#include "Engine/Physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Support/AllocationCounter.h"
#include "Support/SceneFixture.h"

namespace Orvane::Engine {
namespace {

class PhysicsTest : public Tests::SceneTest {
protected:
    void SetUp() override { SceneManager::SetActiveScene(SceneManager::CreateScene("Physics")); }

    // The size is the full extent, so a box at z = 5 that is 1 deep has its near face at 4.5.
    // Extents below are worked out that way.
    static BoxCollider* Box(const Vector3& at, const Vector3& size, int32_t layer) {
        GameObject* object = GameObject::Create("Box");
        object->transform().SetPosition(at);
        object->SetLayer(layer);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
};

TEST_F(PhysicsTest, ARayHitsTheNearestColliderOnTheMasksLayersWithinItsReach) {
    // Along +z stand the nearer box at 3 on layer 4, the wall at 5 and the ball at 8, both on
    // layer 3. The mask therefore decides which of them is the first hit.
    BoxCollider* wall = Box({0, 0, 5}, {4, 2, 1}, 3);
    BoxCollider* nearer = Box({0, 0, 3}, {1, 1, 1}, 4);
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({0, 0, 8});
    ball->SetLayer(3);
    ball->AddComponent<SphereCollider>()->radius = 1.0f;

    struct Case {
        const char* what;
        Vector3 direction;
        float maxDistance;
        LayerMask mask;
        Collider* collider;  // nullptr: no hit
        float distance;
    };
    // The second case passes a direction of length 2 and still expects 2.5, not 1.25: distances
    // are in world units whatever the direction's length. The third has a reach of 4, just short
    // of the wall's face at 4.5.
    const Case cases[] = {
        {"the wall's near face", {0, 0, 1}, 20, LayerMask::Of({3}), wall, 4.5f},
        {"the nearer box on both layers", {0, 0, 2}, 20, LayerMask::Of({3, 4}), nearer, 2.5f},
        {"the wall out of reach", {0, 0, 1}, 4, LayerMask::Of({3}), nullptr, 0},
        {"a layer nothing is on", {0, 0, 1}, 20, LayerMask::Of({5}), nullptr, 0},
        {"aside of everything", {1, 0, 0}, 20, LayerMask::Of({3, 4}), nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // A value no hit can give, so the check below can tell that a miss did not write to the
        // result.
        hit.distance = -1.0f;
        const bool found = Physics::Raycast({0, 0, 0}, c.direction, hit, c.maxDistance, c.mask);
        EXPECT_EQ(found, c.collider != nullptr) << c.what;
        if (c.collider == nullptr) {
            EXPECT_EQ(hit.distance, -1.0f) << c.what << ": a miss leaves the result as it was";
            continue;
        }
        EXPECT_EQ(hit.collider, c.collider) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
    }

    // With the wall gone the ray goes on to the ball, whose surface begins at 8 - 1 = 7.
    wall->gameObject().SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, LayerMask::Of({3})));
    EXPECT_EQ(hit.collider, ball->GetComponent<Collider>()) << "an inactive collider is passed through";
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 7.0f, 1e-4f);
}

TEST_F(PhysicsTest, BoxesTurnAndScaleWithTheirObjectAndARayStartingInsideMissesThem) {
    BoxCollider* box = Box({0, 0, 10}, {1, 1, 1}, 0);
    // Scaled to 4 along z, the box reaches from 8 to 12. After the quarter turn about y its
    // unscaled side of 1 lies along the ray, so the near face moves to 9.5.
    box->transform().SetLocalScale({1, 1, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, LayerMask::Of({0})));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    box->transform().SetEulerAngles({0, 90, 0});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, LayerMask::Of({0})));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f) << "turned, the long side lies across the ray";
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit, 20, LayerMask::Of({0})));
    // A zero vector gives no way to go, so it counts as a miss even though the box is within
    // reach.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit, 20, LayerMask::Of({0})));
}

// Writes "enter NAME" and "exit NAME" for the colliders that come into and leave its object's trigger.
class ZoneJournal final : public Component, public ITriggerListener {
public:
    // Not owned, and has to be set before the first trigger update, since both callbacks write
    // through it without a check.
    std::vector<std::string>* journal = nullptr;
    void OnTriggerEnter(Collider& other) override {
        journal->push_back("enter " + other.gameObject().name());
    }
    void OnTriggerExit(Collider& other) override { journal->push_back("exit " + other.gameObject().name()); }
};

TEST_F(PhysicsTest, ATriggerTellsItsObjectOnceWhenASolidColliderComesInAndOnceWhenItLeaves) {
    std::vector<std::string> journal;
    BoxCollider* zone = Box({0, 0, 0}, {2, 2, 2}, 0);
    zone->isTrigger = true;
    // The listener sits on the same object as the trigger collider; that is how the zone finds
    // whom to tell.
    zone->gameObject().AddComponent<ZoneJournal>()->journal = &journal;
    BoxCollider* walker = Box({5, 0, 0}, {1, 1, 1}, 0);
    walker->gameObject().SetName("Walker");
    // Another trigger overlapping the zone counts for nothing.
    BoxCollider* other = Box({0.5f, 0, 0}, {1, 1, 1}, 0);
    other->isTrigger = true;

    // The walker spans x 4.5 to 5.5 and the zone ends at 1, so the only overlap so far is between
    // the two triggers.
    Physics::UpdateTriggers();
    EXPECT_TRUE(journal.empty());
    // Centred at 1.2 the walker spans 0.7 to 1.7: a partial overlap is enough to enter, its centre
    // need not be inside.
    walker->transform().SetPosition({1.2f, 0, 0});
    Physics::UpdateTriggers();
    Physics::UpdateTriggers();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Walker"})) << "told once while it stays";
    walker->transform().SetPosition({3, 0, 0});
    Physics::UpdateTriggers();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Walker", "exit Walker"}));

    // Rays pass through zones.
    RaycastHit hit;
    // The walker stands aside at x = 3, so the ray could meet nothing but triggers.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit, 10.0f, LayerMask::Of({0})));

    // A collider switched off inside the zone leaves it untold; back on, it comes in again.
    walker->transform().SetPosition({0, 0, 0});
    Physics::UpdateTriggers();
    walker->gameObject().SetActive(false);
    Physics::UpdateTriggers();
    walker->gameObject().SetActive(true);
    Physics::UpdateTriggers();
    // The third entry comes from moving back in, the fourth from being switched on again. No exit
    // stands between them, because switching off is not reported as leaving.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter Walker", "exit Walker", "enter Walker", "enter Walker"}));
}

// Twelve small boxes on the z axis at z = 2, 3, ... 13, on layers 1 and 2 by turns, put in far to near so
// that the order of the results owes nothing to the order of creation.
class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        for (int i = 11; i >= 0; --i) {
            // Box i is centred at z = 2 + i with its near face at 1.75 + i. Even indices are on
            // layer 1 and odd ones on layer 2, so a mask of one layer picks every other box.
            BoxCollider* box = Box({0, 0, 2.0f + static_cast<float>(i)}, {0.5f, 0.5f, 0.5f}, 1 + i % 2);
            box->gameObject().SetName(std::to_string(i));
            row[static_cast<size_t>(i)] = box;
        }
    }

    // The indices in the row of what a query found.
    std::vector<int> Indices(std::span<Collider*> found) const {
        std::vector<int> indices;
        // A collider that is not in the row, or a null one, gives 12, which matches no expected
        // list and so fails the comparison.
        for (Collider* collider : found)
            indices.push_back(static_cast<int>(std::find(row.begin(), row.end(), collider) - row.begin()));
        return indices;
    }

    // Not owned, and filled by index, so row[0] is the box nearest to the origin although it was
    // created last.
    std::array<BoxCollider*, 12> row{};
};

TEST_F(QueryTest, MultiResultQueriesGiveTheNearestFirstFilteredByMaskAndCutAtTheBuffersSize) {
    using Query = std::function<int32_t(LayerMask, std::span<Collider*>)>;
    // Each kind of query, reduced to the colliders it found.
    const auto rays = [](bool ball) {
        // Takes the flag by value, because the returned function is used after rays() has ended.
        return [ball](LayerMask mask, std::span<Collider*> out) {
            std::array<RaycastHit, 16> hits{};
            // The local array has 16 places and is offered at the size of the caller's buffer, so
            // no case may ask for more than 16.
            const std::span<RaycastHit> into(hits.data(), out.size());
            const int32_t n = ball ? Physics::SphereCastAll({0, 0, -1}, 0.2f, {0, 0, 1}, 30, mask, into)
                                   : Physics::RaycastAll({0, 0, -1}, {0, 0, 1}, 30, mask, into);
            for (int32_t i = 0; i < n; ++i)
                out[static_cast<size_t>(i)] = hits[static_cast<size_t>(i)].collider;
            return n;
        };
    };
    // The radius of 20 takes in the whole row, which ends at z = 13.25, so the mask and the buffer
    // alone limit what is found.
    const Query overlap = [](LayerMask mask, std::span<Collider*> out) {
        return Physics::OverlapSphere({0, 0, 0}, 20, mask, out);
    };
    struct Case {
        const char* what;
        Query query;
        LayerMask mask;
        size_t buffer;
        std::vector<int> expected;
    };
    const std::vector<int> firstTen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // With twelve boxes in range, a buffer of 10 must keep 0 to 9 and one of 3 must keep 0 to 2.
    // Filling the buffer in creation order would keep the far boxes instead.
    const Case cases[] = {
        {"ray, both layers", rays(false), LayerMask::Of({1, 2}), 10, firstTen},
        {"ray, layer 2 only", rays(false), LayerMask::Of({2}), 10, {1, 3, 5, 7, 9, 11}},
        {"ray, small buffer", rays(false), LayerMask::Of({1, 2}), 3, {0, 1, 2}},
        {"swept ball, both layers", rays(true), LayerMask::Of({1, 2}), 10, firstTen},
        {"swept ball, layer 1 only", rays(true), LayerMask::Of({1}), 10, {0, 2, 4, 6, 8, 10}},
        {"sphere overlap, both layers", overlap, LayerMask::Of({1, 2}), 10, firstTen},
        {"sphere overlap, layer 1 only", overlap, LayerMask::Of({1}), 10, {0, 2, 4, 6, 8, 10}},
        {"a layer nothing is on", overlap, LayerMask::Of({5}), 10, {}},
        {"an empty buffer", rays(false), LayerMask::Of({1, 2}), 0, {}},
    };
    for (const Case& c : cases) {
        std::array<Collider*, 16> found{};
        const int32_t n = c.query(c.mask, std::span<Collider*>(found.data(), c.buffer));
        // The returned count is the number of entries written, not the number of matches, so it
        // can be used directly as the length of the result.
        EXPECT_EQ(Indices(std::span<Collider*>(found.data(), static_cast<size_t>(n))), c.expected) << c.what;
    }
}

TEST_F(QueryTest, HitsCarryDistancePointAndNormal) {
    std::array<RaycastHit, Physics::QueryBufferSize> hits{};
    // From z = -1 the faces at 1.75, 2.75 and 3.75 lie 2.75, 3.75 and 4.75 away, and a reach of 4
    // lets in two. The direction's length of 5 does not stretch that reach.
    ASSERT_EQ(Physics::RaycastAll({0, 0, -1}, {0, 0, 5}, 4.0f, LayerMask::Of({1, 2}), hits), 2)
        << "the reach cuts the row: faces at 2.75 and 3.75 from the start";
    EXPECT_NEAR(hits[0].distance, 2.75f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 3.75f, 1e-4f);
    EXPECT_NEAR(hits[1].point.z, 2.75f, 1e-4f);
    // The normal points back against the ray, out of the face it hit.
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-4f);

    RaycastHit hit;
    // The distance is how far the ball's centre travels, the point is where the surface is
    // touched. The first layer 2 box has its face at 2.75, so the centre stops at 2.25, which is
    // 3.25 from the start.
    ASSERT_TRUE(Physics::SphereCast({0, 0, -1}, 0.5f, {0, 0, 1}, hit, 30, LayerMask::Of({2})));
    EXPECT_EQ(hit.collider, row[1]);
    EXPECT_NEAR(hit.distance, 3.25f, 1e-2f) << "the ball's front touches the face at z = 2.75";
    EXPECT_NEAR(hit.point.z, 2.75f, 1e-2f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // At x = 3 the ball reaches in to 2.5, while the boxes end at 0.25.
    EXPECT_FALSE(Physics::SphereCast({3, 0, -1}, 0.5f, {0, 0, 1}, hit, 30, LayerMask::Of({1, 2})))
        << "a ball passing beside the row";
    // A ball that starts inside a box goes on to the next one.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 2}, 0.1f, {0, 0, 1}, hit, 30, LayerMask::Of({1, 2})));
    EXPECT_EQ(hit.collider, row[1]);
}

TEST_F(QueryTest, NonsenseInputsFindNothingAndAnEndlessReachIsAccepted) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float endless = std::numeric_limits<float>::infinity();
    const LayerMask all = LayerMask::Of({1, 2});
    RaycastHit hit;
    std::array<RaycastHit, Physics::QueryBufferSize> hits{};
    std::array<Collider*, Physics::QueryBufferSize> found{};
    // Not-a-number fails every comparison, so it slips past checks written as "is it too small";
    // each argument is therefore tried on its own.
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}, hit, 30, all));
    EXPECT_FALSE(Physics::Raycast({0, 0, -1}, {0, 0, 1}, hit, nan, all));
    EXPECT_FALSE(Physics::Raycast({0, 0, -1}, {0, 0, 1}, hit, -1, all));
    EXPECT_EQ(Physics::RaycastAll({0, 0, -1}, {0, nan, 1}, 30, all, hits), 0);
    EXPECT_EQ(Physics::SphereCastAll({0, 0, -1}, nan, {0, 0, 1}, 30, all, hits), 0);
    // Centred on box 0, so any usable radius would find something and the 0 comes from the radius
    // alone. An infinite radius is refused too, whereas an infinite reach is accepted for a ray.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, nan, all, found), 0);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, endless, all, found), 0);
    ASSERT_TRUE(Physics::Raycast({0, 0, -1}, {0, 0, 1}, hit, endless, all));
    EXPECT_EQ(hit.collider, row[0]);
}

TEST_F(PhysicsTest, BallsAndCapsulesAreHitOnTheirSurfaceAndMissedFromInside) {
    GameObject* unit = GameObject::Create("Unit");
    unit->transform().SetPosition({0, 0, 10});
    auto* capsule = unit->AddComponent<CapsuleCollider>();
    // Raised by 1, the capsule stands on its object's position: it spans y 0 to 2 with a radius of
    // 0.5, which the first three cases measure from the side, the top and the bottom.
    capsule->center = {0, 1, 0};
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({0, 2, 20});
    // A ball stays round under an uneven scale: the largest factor, 3, applies in all directions
    // and turns the radius of 0.5 into 1.5.
    ball->transform().SetLocalScale({1, 3, 1});
    auto* sphere = ball->AddComponent<SphereCollider>();
    struct Case {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        Collider* collider;
        float distance;
    };
    // At y = 2.5 the ray clears the capsule's top at 2 and passes 0.5 above the ball's centre, so
    // it enters sqrt(1.5^2 - 0.5^2) = sqrt(2) before z = 20. The inside cases show that a shape
    // holding the start is skipped, not reported at distance 0.
    const Case cases[] = {
        {"the capsule's side", {0, 1, 0}, {0, 0, 1}, capsule, 9.5f},
        {"the capsule's top cap from above", {0, 10, 10}, {0, -1, 0}, capsule, 8.0f},
        {"the capsule's bottom from below", {0, -5, 10}, {0, 1, 0}, capsule, 5.0f},
        // The ball's radius is 1.5: 0.5 and 1 off its centre, the ray enters sqrt(2) and sqrt(1.25) early.
        {"over the capsule, onto the ball grown by its largest scale",
         {0, 2.5f, 0},
         {0, 0, 1},
         sphere,
         20.0f - std::sqrt(2.0f)},
        {"from inside the capsule, through to the ball",
         {0, 1, 10},
         {0, 0, 1},
         sphere,
         10.0f - std::sqrt(1.25f)},
        {"from inside the ball", {0, 2, 20}, {0, 0, 1}, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(c.origin, c.direction, hit, 50, LayerMask::Of({0})), c.collider != nullptr)
            << c.what;
        if (c.collider == nullptr)
            continue;
        EXPECT_EQ(hit.collider, c.collider) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
    }
    // A shape's own fields, changed later, are followed from the next frame.
    capsule->radius = 1.0f;
    // A plain field tells nobody that it changed, so the new radius is picked up when the frame
    // number moves on. Without this line the ray could still meet the old surface at 9.5 instead
    // of 9.
    ++Time::Mutable().frameCount;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 50, LayerMask::Of({0})));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
}

TEST_F(QueryTest, ADestroyedOrDisabledObjectLeavesTheQueriesAtOnce) {
    // Destruction itself waits for the end of the frame, yet queries must leave the object out
    // from here on. Disabling the collider works on the component alone and can be undone.
    Destroy(&row[0]->gameObject());
    row[1]->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -1}, {0, 0, 1}, hit, 30, LayerMask::Of({1, 2})));
    EXPECT_EQ(hit.collider, row[2]) << "before the end of the frame that destroys it";
    std::array<Collider*, Physics::QueryBufferSize> found{};
    // The sphere reaches from z = 2 to 4 and so touches boxes 0, 1 and 2. With the first two out
    // of the queries, only 2 is left.
    const int32_t n = Physics::OverlapSphere({0, 0, 3}, 1.0f, LayerMask::Of({1, 2}), found);
    EXPECT_EQ(Indices(std::span<Collider*>(found.data(), static_cast<size_t>(n))), std::vector<int>{2});
    // Carries out the pending destruction; row[0] must not be used after this.
    SceneLoop::EndOfFrame();
    row[1]->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, -1}, {0, 0, 1}, hit, 30, LayerMask::Of({1, 2})));
    EXPECT_EQ(hit.collider, row[1]);
}

// Moves every box before querying, so that following the moves is measured together with the
// queries and the trigger update.
TEST_F(QueryTest, SteadyQueriesAndMovesAllocateNothing) {
    std::array<RaycastHit, Physics::QueryBufferSize> hits{};
    std::array<Collider*, Physics::QueryBufferSize> found{};
    const auto frame = [&](float shift) {
        for (BoxCollider* box : row)
            box->transform().SetPosition(box->transform().position() + Vector3(shift, 0, 0));
        Physics::RaycastAll({0, 0, -1}, {0, 0, 1}, 30, LayerMask::Of({1, 2}), hits);
        Physics::SphereCastAll({0, 0, -1}, 0.3f, {0, 0, 1}, 30, LayerMask::Of({1, 2}), hits);
        Physics::OverlapSphere({0, 0, 5}, 20, LayerMask::Of({1, 2}), found);
        Physics::UpdateTriggers();
    };
    // A first round outside the count lets buffers grow to the size they need; the count below
    // then covers repeated frames only.
    frame(0.01f);
    Tests::AllocationScope allocations;
    // The shifts alternate, so the row swings between two places 0.01 apart and does not drift
    // into new ground.
    for (int i = 0; i < 5; ++i)
        frame(i % 2 == 0 ? -0.01f : 0.01f);
    EXPECT_EQ(allocations.Count(), 0);
}

// Writes "enter TAG" and "exit TAG" for the colliders that come into and leave its trigger.
class TagJournal final : public Component, public ITriggerListener {
public:
    // Not owned; it has to be set before the first step, as the callbacks do not check it.
    std::vector<std::string>* journal = nullptr;
    void OnTriggerEnter(Collider& other) override { journal->push_back("enter " + other.gameObject().tag()); }
    void OnTriggerExit(Collider& other) override { journal->push_back("exit " + other.gameObject().tag()); }
};

class BodyTest : public PhysicsTest {
protected:
    // A ball of radius 0.5 with a body, at `at`.
    static Rigidbody* Ball(const Vector3& at) {
        // Both components keep their defaults, which the tests below rely on: a radius of 0.5 and
        // a mass of 1.
        GameObject* object = GameObject::Create("Ball");
        object->transform().SetPosition(at);
        object->AddComponent<SphereCollider>();
        return object->AddComponent<Rigidbody>();
    }
    // Triggers are updated after each simulation step, so they see the positions that step
    // produced. Fifty steps make one second.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Physics::Simulate(0.02f);
            Physics::UpdateTriggers();
        }
    }
};

TEST_F(BodyTest, GravityPullsABodyUntilTheFloorStopsIt) {
    EXPECT_NEAR(glm::length(Physics::gravity()), 9.81f, 1e-5f);
    Box({0, -1, 0}, {20, 2, 20}, 0);  // floor top at y = 0
    Rigidbody* ball = Ball({0, 10, 0});
    Steps(50);
    // Fifty steps of 0.02 s: v = g t; the drop sums each step's new velocity.
    EXPECT_NEAR(ball->velocity.y, -9.81f, 1e-3f);
    // Step k moves the ball by its new speed, g * 0.02 * k, times 0.02. The sum of 1 to 50 is
    // 1275, so it drops 9.81 * 0.0004 * 1275 = 5.003, a little more than the 4.905 of g * t^2 / 2.
    EXPECT_NEAR(ball->transform().position().y, 10.0f - 9.81f * 0.02f * 0.02f * (50 * 51 / 2), 1e-3f);
    // Three seconds in all, about twice what the fall of 9.5 takes, which leaves time to settle.
    // The centre then rests one radius above the floor.
    Steps(100);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f) << "resting on the floor";
    EXPECT_NEAR(ball->velocity.y, 0.0f, 0.2f);
}

TEST_F(BodyTest, KinematicAndGravityFreeBodiesStayAndImpulsesForcesAndTheSpeedCapWork) {
    // The bodies stand 10 apart along x so that none touches another and each result has a single
    // cause.
    Rigidbody* still = Ball({0, 10, 0});
    still->isKinematic = true;
    Rigidbody* floating = Ball({10, 10, 0});
    floating->useGravity = false;
    Rigidbody* pushed = Ball({20, 10, 0});
    pushed->useGravity = false;
    pushed->mass = 2.0f;
    // 10 divided by the mass of 2 gives 5, readable before any step has run. The first step then
    // moves the body by 5 * 0.02 = 0.1.
    pushed->AddForce({10, 0, 0}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(pushed->velocity.x, 5.0f) << "an impulse changes the velocity at once";
    Rigidbody* driven = Ball({30, 10, 0});
    driven->useGravity = false;
    // Without a mode the force is held for the next step: 50 / 1 * 0.02 = 1. The second step must
    // leave that speed alone, or the force would be acting twice.
    driven->AddForce({0, 0, 50});
    Rigidbody* capped = Ball({40, 10, 0});
    capped->maxLinearVelocity = 3.0f;

    Steps(1);
    EXPECT_NEAR(pushed->transform().position().x, 20.1f, 1e-4f);
    EXPECT_NEAR(driven->velocity.z, 1.0f, 1e-4f) << "a force acts over one step: F / m * dt";
    Steps(1);
    EXPECT_NEAR(driven->velocity.z, 1.0f, 1e-4f) << "and is then spent";
    // Brings the total to 100 steps, or 2 seconds, which the limit on the capped body's fall is
    // based on. Uncapped, it would have fallen almost 20.
    Steps(98);
    EXPECT_EQ(still->transform().position(), Vector3(0, 10, 0));
    EXPECT_EQ(floating->transform().position(), Vector3(10, 10, 0));
    EXPECT_NEAR(glm::length(capped->velocity), 3.0f, 1e-4f);
    EXPECT_GE(capped->transform().position().y, 10.0f - 3.0f * 2.0f) << "never faster than 3 m/s for 2 s";

    // A kinematic body follows its placement; made dynamic, it falls from there.
    still->transform().SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_EQ(still->transform().position(), Vector3(0, 5, 0));
    // The simulation must start from the position just written, at y = 5, and not from where the
    // body was created.
    still->isKinematic = false;
    Steps(10);
    EXPECT_LT(still->transform().position().y, 5.0f);
}

TEST_F(BodyTest, AFallingBodyEntersAndLeavesATriggerOnceEachWithItsTagReadable) {
    std::vector<std::string> journal;
    // Spans y 4 to 6. The ball moves roughly 0.2 a step when it gets there, so it cannot jump over
    // the zone between two trigger updates.
    BoxCollider* zone = Box({0, 5, 0}, {4, 2, 4}, 0);
    zone->isTrigger = true;
    zone->gameObject().AddComponent<TagJournal>()->journal = &journal;
    Rigidbody* ball = Ball({0, 10, 0});
    // Set before the first step, so the tag is in place when the callbacks read it.
    ball->gameObject().SetTag("Player");
    Steps(100);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Player", "exit Player"}));
    EXPECT_LT(ball->transform().position().y, 0.0f) << "the zone did not stop it";
}
// Many shapes of every kind, turned and scaled, some far bigger than the rest, moved about between rounds
// of rays: every ray finds exactly what testing each collider on its own finds, wherever the shapes are.
TEST_F(PhysicsTest, RaysFindWhatEachColliderOnItsOwnFindsAsTheShapesMove) {
    // A fixed seed gives the same shapes and rays on each run, so a failing round and ray number
    // can be found again.
    std::mt19937 random(7);
    const auto uniform = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    std::vector<Collider*> colliders;
    for (int i = 0; i < 90; ++i) {
        GameObject* object = GameObject::Create("Shape");
        object->SetLayer(1 + i % 3);
        if (i % 3 == 0) {
            auto* box = object->AddComponent<BoxCollider>();
            box->size = {uniform(0.2f, 3.0f), uniform(0.2f, 3.0f), uniform(0.2f, 3.0f)};
            colliders.push_back(box);
        } else if (i % 3 == 1) {
            auto* ball = object->AddComponent<SphereCollider>();
            ball->radius = uniform(0.1f, 2.0f);
            colliders.push_back(ball);
        } else {
            auto* capsule = object->AddComponent<CapsuleCollider>();
            capsule->radius = uniform(0.2f, 0.8f);
            capsule->height = uniform(1.0f, 4.0f);
            colliders.push_back(capsule);
        }
    }
    // A ground and a wall as big as a district, crossing every cell the others are in.
    colliders.push_back(Box({0, -1, 0}, {2000, 2, 2000}, 1));
    colliders.push_back(Box({0, 0, 30}, {500, 40, 1}, 2));
    const LayerMask mask = LayerMask::Of({1, 2});
    // Larger than the 92 colliders, so the buffer never cuts a result short and the lists can be
    // compared whole.
    std::array<RaycastHit, 128> hits{};
    for (int round = 0; round < 4; ++round) {
        // Stops two short of the end, leaving the ground and the wall where they are.
        for (size_t i = 0; i + 2 < colliders.size(); ++i) {
            Transform& placement = colliders[i]->transform();
            placement.SetPosition({uniform(-40, 40), uniform(-2, 10), uniform(-40, 40)});
            // The y part of the axis is fixed at 1, so the vector can never have zero length and
            // normalising it is well defined.
            placement.SetRotation(glm::angleAxis(uniform(0, 6.28f),
                                                 glm::normalize(Vector3(uniform(-1, 1), 1, uniform(-1, 1)))));
            placement.SetLocalScale(Vector3(uniform(0.5f, 2.0f)));
        }
        for (int ray = 0; ray < 60; ++ray) {
            const Vector3 from(uniform(-50, 50), uniform(-3, 12), uniform(-50, 50));
            Vector3 direction(uniform(-1, 1), uniform(-0.5f, 0.5f), uniform(-1, 1));
            if (ray % 10 == 0)
                direction = Vector3(0, -1, 0);  // straight down, along a cell border's direction
            // Every seventh ray has no end, which has to give the same answers as a finite reach;
            // ray 0 is both endless and straight down.
            const float reach = ray % 7 == 0 ? std::numeric_limits<float>::infinity() : uniform(1, 80);
            std::vector<std::pair<float, Collider*>> expected;
            for (Collider* collider : colliders) {
                float distance = 0.0f;
                // Builds the expected list the slow way, one collider at a time. The layer is
                // checked here because Intersect is given no mask.
                if (mask.Contains(collider->gameObject().layer()) &&
                    collider->Intersect(from, direction, reach, distance))
                    expected.emplace_back(distance, collider);
            }
            const int32_t n = Physics::RaycastAll(from, direction, reach, mask, hits);
            std::vector<std::pair<float, Collider*>> got;
            for (int32_t k = 0; k < n; ++k)
                got.emplace_back(hits[static_cast<size_t>(k)].distance,
                                 hits[static_cast<size_t>(k)].collider);
            // The order has to be checked before the sort below, which would hide a wrong one.
            EXPECT_TRUE(std::is_sorted(got.begin(), got.end(),
                                       [](const auto& a, const auto& b) { return a.first < b.first; }));
            // Pairs sort by distance and then by pointer, so colliders hit at equal distances line
            // up in both lists whichever came first.
            std::sort(expected.begin(), expected.end());
            std::sort(got.begin(), got.end());
            // Distances are compared exactly, with no tolerance: the scene-wide query must arrive
            // at the very same float as the single test.
            ASSERT_EQ(got, expected) << "round " << round << ", ray " << ray;
            RaycastHit nearest;
            ASSERT_EQ(Physics::Raycast(from, direction, nearest, reach, mask), !expected.empty());
            if (!expected.empty()) {
                // Compares the distance and not the collider, since either of two equally near
                // ones would be a right answer.
                EXPECT_EQ(nearest.distance, expected.front().first) << "round " << round << ", ray " << ray;
            }
        }
    }
}

// A shape moved far off is found only where it went; a body the steps move is found where it landed.
TEST_F(BodyTest, QueriesFollowMovesAcrossTheWorldAndTheStepsOutcome) {
    BoxCollider* crate = Box({0, 0, 0}, {1, 1, 1}, 1);
    std::array<Collider*, Physics::QueryBufferSize> found{};
    const LayerMask mask = LayerMask::Of({0, 1});
    crate->transform().SetPosition({300, 0, -200});
    // No step or frame passes between the move and this query, so the old place has to be empty
    // right away.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2, mask, found), 0);
    // The sphere reaches z = -200 and the crate begins at -200.5, so they overlap by half a unit.
    // The ray below meets the crate's side at 300 - 0.5 = 299.5.
    ASSERT_EQ(Physics::OverlapSphere({300, 0, -201}, 1, mask, found), 1);
    EXPECT_EQ(found[0], crate);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -200}, {1, 0, 0}, hit, 1000, mask));
    EXPECT_NEAR(hit.distance, 299.5f, 1e-3f);

    Box({0, -1, 0}, {20, 2, 20}, 0);
    Rigidbody* ball = Ball({5, 30, 5});
    // Three seconds; the fall of 29.5 takes about 2.5, so the ball has landed by then.
    Steps(150);
    ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    // The floor is on layer 0 as well. The ray finds the ball first only if the query knows its
    // landed position, with its top at y = 1.
    ASSERT_TRUE(Physics::Raycast({5, 5, 5}, {0, -1, 0}, hit, 10, LayerMask::Of({0})));
    EXPECT_EQ(hit.collider, ball->gameObject().GetComponent<Collider>());
    EXPECT_EQ(Physics::OverlapSphere({5, 30, 5}, 2, LayerMask::Of({0}), found), 0) << "not where it began";
}
}  // namespace
}  // namespace Orvane::Engine
