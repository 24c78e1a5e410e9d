/*
 * Exercises a transform's axes, Euler conversion, world and local values, reparenting, sibling
 * order and activation, on objects created in the shared scene fixture. Most placement numbers
 * come from one parent that is moved, turned and scaled, so a child's world position is its local
 * one scaled, then turned, then moved. The rotation and round-trip helpers allow for the several
 * numeric forms that one rotation or one angle can have.
 */
#include "Engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

using namespace Orvane::Engine;
using Strings = std::vector<std::string>;

namespace {

constexpr float kEps = 1e-4f;

using Orvane::Tests::ExpectNear;

// A unit quaternion and its negation are the same rotation, and their dot product is 1 or -1.
// Taking the absolute value accepts either sign.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, kEps);
}

// The shorter way round the circle: for 359.99 and 0.01 the plain difference is 359.98, and 360 -
// 359.98 gives 0.02. Without this, an angle of 0 that comes back just under 360 would fail.
float AngleDistance(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

class Transforms : public Orvane::Tests::SceneTest {
protected:
    // At (10, 0, 0), turned 90 degrees to the right, twice the size.
    Transform& MakeParent() {
        Transform& parent = GameObject::Create("Parent")->transform();
        parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
        parent.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        parent.SetLocalScale(Vector3(2.0f));
        return parent;
    }
};

TEST_F(Transforms, LeftHandedYUpAxes) {
    Transform& t = GameObject::Create()->transform();
    ExpectNear(t.forward(), {0, 0, 1});
    ExpectNear(t.right(), {1, 0, 0});
    ExpectNear(t.up(), {0, 1, 0});
    // Each call replaces the whole rotation rather than adding to it, so the pitch and roll checks
    // below do not carry this yaw along.
    t.SetEulerAngles({0, 90, 0});  // yaw right
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.right(), {0, 0, -1});
    t.SetEulerAngles({90, 0, 0});  // pitch down
    ExpectNear(t.forward(), {0, -1, 0});
    t.SetEulerAngles({0, 0, 90});  // roll
    ExpectNear(t.right(), {0, 1, 0});
}

TEST_F(Transforms, EulerAnglesRoundTrip) {
    // Every x here lies in 0 to 90 or 270 to 360, since a steeper pitch has an equal rotation with
    // a different triple. At exactly 90 and 270 yaw and roll turn about the same axis, so only
    // their combination survives; z is 0 there because the conversion is expected to put the whole
    // turn into y.
    for (const Vector3 degrees :
         {Vector3(0, 0, 0), Vector3(10, 20, 30), Vector3(350, 200, 5), Vector3(45, 270, 10),
          Vector3(89, 123, 321), Vector3(90, 30, 0), Vector3(270, 300, 0)}) {
        SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
        const Vector3 back = EulerFromQuaternion(QuaternionFromEuler(degrees));
        EXPECT_LT(AngleDistance(back.x, degrees.x), 1e-2f);
        EXPECT_LT(AngleDistance(back.y, degrees.y), 1e-2f);
        EXPECT_LT(AngleDistance(back.z, degrees.z), 1e-2f);
        for (float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
    }
}

TEST_F(Transforms, WorldValuesGoThroughTheParentChain) {
    Transform& parent = MakeParent();
    Transform& child = GameObject::Create("Child", &parent)->transform();
    ExpectNear(child.position(), {10, 0, 0});
    child.SetLocalPosition({1, 0, 0});
    // Local (1, 0, 0) doubles to (2, 0, 0), the right turn carries +X to -Z and gives (0, 0, -2),
    // and the parent's position makes it (10, 0, -2).
    ExpectNear(child.position(), {10, 0, -2});
    ExpectSameRotation(child.rotation(), parent.rotation());
    ExpectNear(child.lossyScale(), Vector3(2));

    child.SetPosition({4, 5, 6});
    ExpectNear(child.position(), {4, 5, 6});
    child.SetRotation(QuaternionFromEuler({0, 45, 0}));
    ExpectNear(child.eulerAngles(), {0, 45, 0});
    // The local turn is the world turn less the parent's: 45 - 90 = -45, reported as 315 because
    // angles are kept in 0 to 360.
    ExpectNear(child.localEulerAngles(), {0, 315, 0});
}

TEST_F(Transforms, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    for (const bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays);
        Transform& parent = MakeParent();
        Transform& child = GameObject::Create("Child")->transform();
        child.SetPosition({1, 2, 3});
        child.SetEulerAngles({0, 45, 0});
        child.SetLocalScale({1, 3, 1});

        child.SetParent(&parent, worldPositionStays);
        EXPECT_EQ(child.parent(), &parent);
        if (worldPositionStays) {
            ExpectNear(child.position(), {1, 2, 3});
            ExpectNear(child.eulerAngles(), {0, 45, 0});
            ExpectNear(child.lossyScale(), {1, 3, 1});
            // The local scale makes up for the parent's factor of 2: 1 / 2, 3 / 2 and 1 / 2.
            ExpectNear(child.localScale(), {0.5f, 1.5f, 0.5f});
        } else {
            ExpectNear(child.localPosition(), {1, 2, 3});
            ExpectNear(child.localEulerAngles(), {0, 45, 0});
            ExpectNear(child.localScale(), {1, 3, 1});
            ExpectNear(child.position(), {10 + 6, 4, -2});  // (1,2,3) scaled by 2, turned right, moved
            // With the local turn kept, the parent's 90 degrees add to the child's 45.
            ExpectNear(child.eulerAngles(), {0, 135, 0});
        }

        // And back out to the scene root.
        const Vector3 world = child.position();
        child.SetParent(nullptr, true);
        EXPECT_EQ(child.parent(), nullptr);
        ExpectNear(child.position(), world);
        SceneLoop::Shutdown();
    }
}

TEST_F(Transforms, ParentingUnderItselfOrADescendantIsRefused) {
    Orvane::Tests::LogCapture log;
    Transform& root = GameObject::Create("Root")->transform();
    Transform& child = GameObject::Create("Child", &root)->transform();
    // Either call would close a loop in the parent chain. Both leave the links as they were and
    // log one error each.
    root.SetParent(&child);
    root.SetParent(&root);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(child.parent(), &root);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(Transforms, SiblingIndexOrdersChildrenAndRoots) {
    Transform& parent = GameObject::Create("Parent")->transform();
    Transform& a = GameObject::Create("A", &parent)->transform();
    Transform& b = GameObject::Create("B", &parent)->transform();
    Transform& c = GameObject::Create("C", &parent)->transform();
    auto order = [&] {
        std::string names;
        for (int32_t i = 0; i < parent.childCount(); ++i)
            names += parent.GetChild(i)->gameObject().name();
        return names;
    };
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    // The index is the place the child ends up at, and the others close up around it while keeping
    // their order.
    c.SetSiblingIndex(0);
    EXPECT_EQ(order(), "CAB");
    // An index past the end counts as the last place, and a negative one as the first.
    c.SetSiblingIndex(99);
    EXPECT_EQ(order(), "ABC");
    a.SetSiblingIndex(-5);
    EXPECT_EQ(order(), "ABC");
    a.SetSiblingIndex(1);
    EXPECT_EQ(order(), "BAC");
    EXPECT_THROW(parent.GetChild(3), std::out_of_range);

    b.SetParent(nullptr);
    EXPECT_EQ(parent.childCount(), 2);
    EXPECT_EQ(b.GetSiblingIndex(), 1);  // after Parent among the roots
    b.SetSiblingIndex(0);
    EXPECT_EQ(parent.gameObject().scene()->GetRoot(0), &b.gameObject());
}

TEST_F(Transforms, MovingUnderAnInactiveParentDisablesAndBackEnables) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* object = GameObject::Create("Object");
    Record(object, "o");
    // Throws away what was recorded while the object was set up, so the next Take holds only what
    // the reparenting causes.
    Take();

    object->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(object->activeInHierarchy());
    EXPECT_EQ(Take(), (Strings{"o.OnDisable"}));
    object->transform().SetParent(nullptr);
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(Take(), (Strings{"o.OnEnable"}));
}

}  // namespace
