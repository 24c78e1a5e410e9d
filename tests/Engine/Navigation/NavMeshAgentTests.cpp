/*
 * Walks NavMeshAgents over a small mesh that is built anew for each test, and checks where they
 * end up and what they report. Time passes only through NavMesh::UpdateAgents, called by hand with
 * a fixed step, so results do not hang on a clock. Tests give an agent a path, a destination or a
 * velocity, step the crowd, then read the position back from the object's transform. The mesh is
 * shared static state of NavMesh, so the fixture has to remove it after each test.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

namespace Orvane::Engine {
namespace {

// One frame at 60 a second; loops written as n * 60 frames therefore cover n seconds.
constexpr float Step = 1.0f / 60.0f;

// Leaves out height, because an agent on the mesh may stand a little above or below the true
// ground.
float Horizontal(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A 30 by 30 square of ground round the origin, a 12-unit wall across it (x -6..6, z -0.5..0.5), an 8 by 8
// block (x 6..14, z -14..-6) and a separate 6 by 6 island at x = 40.
class NavMeshAgentTest : public Tests::SceneTest {
protected:
    // Each source is a centre and a full size, not a half size: the wall's 12 by 2 by 1 round (0,
    // 1, 0) spans x -6 to 6 and stands on the ground from y 0 to 2.
    void SetUp() override {
        NavMeshSources sources;
        sources.walkable.push_back({Vector3(0.0f), Vector3(30.0f, 0.0f, 30.0f)});
        sources.walkable.push_back({Vector3(40.0f, 0.0f, 0.0f), Vector3(6.0f, 0.0f, 6.0f)});
        sources.obstacles.push_back({Vector3(0.0f, 1.0f, 0.0f), Vector3(12.0f, 2.0f, 1.0f)});
        sources.obstacles.push_back({Vector3(10.0f, 1.5f, -10.0f), Vector3(8.0f, 3.0f, 8.0f)});
        ASSERT_TRUE(NavMesh::Build(sources));
    }
    // The mesh goes before the base class tears the scene down; left in place, it would still be
    // there for the next test.
    void TearDown() override {
        NavMesh::RemoveAllNavMeshData();
        SceneTest::TearDown();
    }

    // The object is moved before the agent is added, so the agent finds its place on the mesh
    // where the test wants it and not at the origin.
    static NavMeshAgent* Agent(const Vector3& at) {
        GameObject* object = GameObject::Create("Agent");
        object->transform().SetPosition(at);
        return object->AddComponent<NavMeshAgent>();
    }
    // The number of steps is cut to a whole number, so rounding can cost one step. Callers'
    // tolerances must cover that: at 5 units a second a step is 0.083, within the 0.1 allowed
    // below.
    static void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step); ++i)
            NavMesh::UpdateAgents(Step);
    }
};

TEST_F(NavMeshAgentTest, WalksRoundAnObstacleAndStopsAtItsStoppingDistanceKeepingItsPath) {
    NavMeshAgent* agent = Agent({0.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent->isOnNavMesh());
    agent->stoppingDistance = 1.5f;
    const Vector3 target(0.0f, 0.0f, 5.0f);
    NavMeshPath path;
    ASSERT_TRUE(agent->CalculatePath(target, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(agent->SetPath(path));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    // The straight line is 10 long. Round the wall's end at x = 6 it is at least 7.5 + 1 + 7.5 =
    // 16, so 12 tells the two apart with room to spare.
    EXPECT_GT(agent->remainingDistance(), 12.0f) << "the way round the wall, not through it";

    Vector3 last = agent->transform().position();
    float walked = 0.0f;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        NavMesh::UpdateAgents(Step);
        const Vector3 at = agent->transform().position();
        walked += Horizontal(at, last);
        last = at;
        // Tests the agent's centre against the bare wall, not widened by the agent's radius, in
        // every frame, so a short cut through a corner is caught as well.
        ASSERT_FALSE(std::abs(at.x) < 6.0f && std::abs(at.z) < 0.5f)
            << "inside the wall at " << at.x << ", " << at.z;
    }
    const float left = Horizontal(last, target);
    // Braking is judged once a frame, so a frame's travel is allowed as slack.
    EXPECT_LE(left, 1.5f + agent->speed * Step);
    EXPECT_GT(left, 1.0f) << "stops short, not on the target";
    EXPECT_GT(walked, 12.0f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance);
    EXPECT_EQ(glm::length(agent->velocity()), 0.0f);

    // Arriving does not drop the path; resetting it does. With no path the remaining distance is
    // 0, unlike the infinity reported while a path is pending.
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, PathsAreFoundCompletePartialOrNotAtAll) {
    NavMeshAgent* agent = Agent({0.0f, 0.0f, -5.0f});
    struct Case {
        Vector3 target;
        bool found;
        NavMeshPathStatus status;
    };
    const Case cases[] = {
        {{10.0f, 0.0f, 10.0f}, true, NavMeshPathStatus::PathComplete},
        {{40.0f, 0.0f, 0.0f}, true, NavMeshPathStatus::PathPartial},     // the island: as near as it gets
        {{10.0f, 0.0f, -10.0f}, false, NavMeshPathStatus::PathInvalid},  // inside the block
        {{90.0f, 0.0f, 0.0f}, false, NavMeshPathStatus::PathInvalid},    // no mesh near
    };
    // One path object serves all cases in turn, so a failed search must overwrite the status left
    // by the case before. SetPath takes a partial path but refuses an invalid one.
    NavMeshPath path;
    for (const Case& c : cases) {
        EXPECT_EQ(agent->CalculatePath(c.target, path), c.found) << c.target.x;
        EXPECT_EQ(path.status(), c.status) << c.target.x;
        EXPECT_EQ(agent->SetPath(path), c.found) << c.target.x;
    }
    // Calculated again because the last case of the loop left the path invalid. The ground ends at
    // x = 15, half its size of 30, and the mesh stops an agent's radius short of that.
    ASSERT_TRUE(agent->CalculatePath({40.0f, 0.0f, 0.0f}, path));
    EXPECT_NEAR(path.end().x, 15.0f - NavMeshSettings::agentRadius, 0.5f) << "ends at the ground's edge";
}

TEST_F(NavMeshAgentTest, APathOfAnOlderMeshIsRefused) {
    NavMeshAgent* agent = Agent({0.0f, 0.0f, -5.0f});
    NavMeshPath path;
    ASSERT_TRUE(agent->CalculatePath({10.0f, 0.0f, 10.0f}, path));
    // The new mesh has the same ground without the obstacles, so the target is still reachable.
    // The refusal can then come only from the change of mesh, not from a blocked way.
    NavMeshSources sources;
    sources.walkable.push_back({Vector3(0.0f), Vector3(30.0f, 0.0f, 30.0f)});
    ASSERT_TRUE(NavMesh::Build(sources));
    ASSERT_TRUE(agent->isOnNavMesh()) << "the new mesh takes the agent where it stands";
    EXPECT_FALSE(agent->SetPath(path));
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavMeshAgentTest, AWarpOffTheMeshIsReportedAsOffAndTheAgentStaysThere) {
    NavMeshAgent* agent = Agent({0.0f, 0.0f, -5.0f});
    struct Case {
        Vector3 to;
        bool on;
    };
    // The cases run on one agent in this order, so it also has to come back onto the mesh after
    // warps that took it off.
    const Case cases[] = {
        {{5.0f, 0.0f, 5.0f}, true},     {{80.0f, 0.0f, 80.0f}, false},  // no ground
        {{5.0f, 10.0f, 5.0f}, false},                                   // high above it
        {{10.0f, 0.0f, -10.0f}, false},                                 // inside the block
        {{-5.0f, 0.5f, 5.0f}, true},                                    // just above the ground: put onto it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(agent->Warp(c.to), c.on) << c.to.x << ", " << c.to.y;
        EXPECT_EQ(agent->isOnNavMesh(), c.on);
        // On the mesh the agent takes the ground's height, 0; off it the requested height stays,
        // so the warp to y = 10 ends at 10. The horizontal place is kept in both cases, not moved
        // to the nearest mesh.
        EXPECT_NEAR(agent->transform().position().y, c.on ? 0.0f : c.to.y, 0.25f);
        EXPECT_LT(Horizontal(agent->transform().position(), c.to), 1e-3f);
    }
    // Off the mesh it is moved by nothing and answers no path.
    agent->Warp({80.0f, 0.0f, 80.0f});
    agent->SetVelocity({1.0f, 0.0f, 0.0f});
    NavMeshPath path;
    EXPECT_FALSE(agent->CalculatePath({5.0f, 0.0f, 5.0f}, path));
    EXPECT_FALSE(agent->SetDestination({5.0f, 0.0f, 5.0f}));
    Run(0.5f);
    // Compared exactly: off the mesh the steps must not write the position at all, and the
    // velocity given above must read as zero.
    EXPECT_EQ(agent->transform().position(), Vector3(80.0f, 0.0f, 80.0f));
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
}

// As a pool does it: the agent leaves the mesh while disabled and parked, and is put back on where it
// is taken.
TEST_F(NavMeshAgentTest, AnEnabledAgentIsPlacedWhereItsObjectStands) {
    NavMeshAgent* agent = Agent({0.0f, 0.0f, -5.0f});
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    // Enabling here finds no mesh and leaves the agent enabled but off it. Placement happens on
    // enabling, so it has to be disabled and enabled again after the next move.
    agent->transform().SetPosition(Vector3(6999.0f));
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->SetEnabled(false);
    agent->transform().SetPosition({3.0f, 0.0f, 3.0f});
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());

    // Moved by something else while on the mesh: it goes on from there.
    agent->transform().SetPosition({-3.0f, 0.0f, 8.0f});
    // The steps must take over the position written to the transform. Going on from the agent's
    // former place, (3, 0, 3), would pull the object back by almost 8 units.
    Run(0.1f);
    EXPECT_LT(Horizontal(agent->transform().position(), {-3.0f, 0.0f, 8.0f}), 1e-3f);
}

TEST_F(NavMeshAgentTest, AGivenVelocityMovesTheAgentAtOnceAndOnlyAsFarAsTheGround) {
    NavMeshAgent* agent = Agent({0.0f, 0.0f, 5.0f});
    // Set below the 5 units a second given next, to show that a given velocity is not capped by
    // the agent's speed.
    agent->speed = 3.5f;
    agent->SetVelocity({5.0f, 0.0f, 0.0f});
    Run(1.0f);
    EXPECT_NEAR(agent->transform().position().x, 5.0f, 0.1f) << "5 units a second from the first frame";
    EXPECT_NEAR(glm::length(agent->velocity()), 5.0f, 0.01f);
    // Three more seconds would carry it to x = 20, but the ground ends at 15.
    Run(3.0f);
    EXPECT_TRUE(agent->isOnNavMesh());
    // Held at the ground's edge, less its radius (the crowd keeps it a little off walls).
    EXPECT_GT(agent->transform().position().x, 12.5f);
    EXPECT_LE(agent->transform().position().x, 15.0f - NavMeshSettings::agentRadius + 0.05f);
    agent->SetVelocity(Vector3(0.0f));
    Run(0.1f);
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
}

TEST_F(NavMeshAgentTest, ADestinationIsPlannedDuringTheNextStepAndReached) {
    NavMeshAgent* agent = Agent({-10.0f, 0.0f, -10.0f});
    // Accepts the request without planning it. Until the next step the path is pending and the
    // remaining distance infinite, so a check against the stopping distance cannot mistake waiting
    // for arrival.
    ASSERT_TRUE(agent->SetDestination({-10.0f, 0.0f, 10.0f}));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());
    NavMesh::UpdateAgents(Step);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    Run(10.0f);
    EXPECT_LT(Horizontal(agent->transform().position(), {-10.0f, 0.0f, 10.0f}), 0.1f);
    // An unreachable target is refused by the call itself, with no step needed.
    EXPECT_FALSE(agent->SetDestination({90.0f, 0.0f, 0.0f})) << "no mesh near";
}

// Two agents walking at each other along one line pass without walking through each other.
TEST_F(NavMeshAgentTest, AgentsOfTheCrowdSteerRoundEachOther) {
    NavMeshAgent* a = Agent({-10.0f, 0.0f, 8.0f});
    NavMeshAgent* b = Agent({10.0f, 0.0f, 8.0f});
    a->SetDestination({10.0f, 0.0f, 8.0f});
    b->SetDestination({-10.0f, 0.0f, 8.0f});
    float closest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 12 * 60; ++frame) {
        NavMesh::UpdateAgents(Step);
        closest = std::min(closest, Horizontal(a->transform().position(), b->transform().position()));
    }
    // Passing straight through would bring the distance near 0. The limit is below two radii, so a
    // slight brush between the two is tolerated.
    EXPECT_GT(closest, NavMeshSettings::agentRadius * 1.5f);
    EXPECT_LT(Horizontal(a->transform().position(), {10.0f, 0.0f, 8.0f}), 0.5f);
    EXPECT_LT(Horizontal(b->transform().position(), {-10.0f, 0.0f, 8.0f}), 0.5f);
}

// An agent turns its object towards where it walks unless told not to (a car steers itself).
TEST_F(NavMeshAgentTest, OnlyAnAgentThatUpdatesItsRotationTurnsItsObject) {
    // The two walk 5 units apart on parallel lines, so steering round each other does not disturb
    // their directions. The one that keeps its rotation still faces +z, the direction an unturned
    // object faces.
    NavMeshAgent* turning = Agent({-10.0f, 0.0f, 5.0f});
    NavMeshAgent* fixed = Agent({-10.0f, 0.0f, 10.0f});
    fixed->updateRotation = false;
    for (NavMeshAgent* agent : {turning, fixed})
        agent->SetVelocity({3.0f, 0.0f, 0.0f});
    Run(2.0f);
    Tests::ExpectNear(turning->transform().forward(), {1.0f, 0.0f, 0.0f});
    Tests::ExpectNear(fixed->transform().forward(), {0.0f, 0.0f, 1.0f});
}

// Whichever way it walks, back and to either side included, the agent ends up facing that way.
TEST_F(NavMeshAgentTest, AnAgentTurnsToFaceWhereItWalksWhicheverWay) {
    // A new object faces +z, so the second velocity asks for an exact half turn. Two seconds at 3
    // units a second take it from z = 8 to 2, still clear of the wall.
    for (const Vector3& velocity : {Vector3(-3.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -3.0f),
                                    Vector3(2.0f, 0.0f, -2.0f), Vector3(-2.0f, 0.0f, 2.0f)}) {
        NavMeshAgent* agent = Agent({0.0f, 0.0f, 8.0f});
        agent->SetVelocity(velocity);
        Run(2.0f);
        Tests::ExpectNear(agent->transform().forward(), glm::normalize(velocity));
        // Removed at once, or the next agent would start on top of this one and be pushed off its
        // line.
        DestroyImmediate(&agent->gameObject());
    }
}

// Of two agents meeting head on, the more important one keeps nearer its line, whichever side it
// comes from.
TEST_F(NavMeshAgentTest, TheLessImportantAgentGivesWay) {
    for (const bool leftIsImportant : {true, false}) {
        NavMeshAgent* left = Agent({-10.0f, 0.0f, 8.0f});
        NavMeshAgent* right = Agent({10.0f, 0.0f, 8.0f});
        // The lower number is the more important. Swapping the two on the second pass shows that
        // the outcome follows the priority and not the side or the order of creation.
        left->avoidancePriority = leftIsImportant ? 1 : 99;
        right->avoidancePriority = leftIsImportant ? 99 : 1;
        left->SetDestination({10.0f, 0.0f, 8.0f});
        right->SetDestination({-10.0f, 0.0f, 8.0f});
        float leftOff = 0.0f, rightOff = 0.0f;
        for (int frame = 0; frame < 12 * 60; ++frame) {
            NavMesh::UpdateAgents(Step);
            // Both walk along z = 8, so the largest distance from that line measures how far each
            // one gave way.
            leftOff = std::max(leftOff, std::abs(left->transform().position().z - 8.0f));
            rightOff = std::max(rightOff, std::abs(right->transform().position().z - 8.0f));
        }
        const float importantOff = leftIsImportant ? leftOff : rightOff;
        const float yieldingOff = leftIsImportant ? rightOff : leftOff;
        // The yielding agent must leave the line more than twice as far, so a nearly even split
        // fails.
        EXPECT_LT(importantOff * 2.0f, yieldingOff) << "from the " << (leftIsImportant ? "left" : "right");
        DestroyImmediate(&left->gameObject());
        DestroyImmediate(&right->gameObject());
    }
}

}  // namespace
}  // namespace Orvane::Engine
