/*
 * Checks that a template, a factory registered under a key, gives a new object tree on each
 * Instantiate. The factory fills in a root, the placement is applied, and only then do the
 * components wake, so Awake sees the finished tree where it will stand. Snapshot records what
 * Awake saw, which is how the tests tell early waking from late. Placement comes in several forms:
 * as the factory left it, at a world position, or under a parent with local or world values.
 */
#include "Engine/Scene/Templates.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

using namespace Orvane::Engine;
using Strings = std::vector<std::string>;

namespace {

using Orvane::Tests::ExpectNear;

// Remembers what it saw when it woke: the tree must be complete and placed by then.
class Snapshot : public Component {
public:
    // No child count is negative, so -1 means that Awake has not run.
    int32_t childrenAtAwake = -1;
    Vector3 positionAtAwake{};

protected:
    void Awake() override {
        childrenAtAwake = transform().childCount();
        positionAtAwake = transform().position();
    }
};

class TemplatesTest : public Orvane::Tests::SceneTest {
protected:
    void SetUp() override {
        SceneManager::SetActiveScene(SceneManager::CreateScene("City"));
        // A bar 1 above its root's origin, half size, with a label child.
        Templates::Register("HpBar", [](GameObject& root) {
            root.transform().SetLocalPosition({0, 1, 0});
            root.transform().SetLocalScale(Vector3(0.5f));
            // Added before the label on purpose: if it woke right here, it would see no children.
            root.AddComponent<Snapshot>();
            GameObject::Create("Label", &root.transform());
        });
    }
};

TEST_F(TemplatesTest, EveryInstanceIsAFreshTreeWokenOnceComplete) {
    GameObject* first = Templates::Instantiate("HpBar");
    GameObject* second = Templates::Instantiate("HpBar");
    ASSERT_NE(first, second);
    for (GameObject* bar : {first, second}) {
        EXPECT_EQ(bar->name(), "HpBar");
        EXPECT_EQ(bar->scene(), SceneManager::GetSceneByName("City"));
        EXPECT_TRUE(bar->activeInHierarchy());
        ASSERT_EQ(bar->transform().childCount(), 1);
        EXPECT_EQ(bar->transform().GetChild(0)->gameObject().name(), "Label");
        EXPECT_EQ(bar->GetComponent<Snapshot>()->childrenAtAwake, 1);
        // Without a placement the position set by the factory stands.
        ExpectNear(bar->transform().position(), {0, 1, 0});
    }
    EXPECT_NE(first->transform().GetChild(0), second->transform().GetChild(0));
    // One root for each bar; the labels hang below them.
    EXPECT_EQ(first->scene()->rootCount(), 2);
}

TEST_F(TemplatesTest, AtAWorldPositionAndRotation) {
    const Quaternion facingRight = QuaternionFromEuler({0, 90, 0});
    GameObject* bar = Templates::Instantiate("HpBar", Vector3(5, 0, 5), facingRight);
    // The given position replaces the factory's offset of 1 and is not added to it, while the
    // scale of 0.5 below is kept.
    ExpectNear(bar->transform().position(), {5, 0, 5});
    ExpectNear(bar->transform().forward(), {1, 0, 0});
    ExpectNear(bar->GetComponent<Snapshot>()->positionAtAwake, {5, 0, 5});
    ExpectNear(bar->transform().localScale(), Vector3(0.5f));
}

TEST_F(TemplatesTest, UnderAParentWithLocalOrWorldPlacement) {
    Transform& unit = GameObject::Create("Unit")->transform();
    unit.SetPosition({10, 0, 0});
    unit.SetLocalScale(Vector3(2));

    GameObject* local = Templates::Instantiate("HpBar", &unit);
    EXPECT_EQ(local->transform().parent(), &unit);
    ExpectNear(local->transform().localPosition(), {0, 1, 0});
    // The local offset goes through the parent's scale: 10 + 2 * 0 in x and 0 + 2 * 1 in y.
    ExpectNear(local->transform().position(), {10, 2, 0});
    ExpectNear(local->GetComponent<Snapshot>()->positionAtAwake, {10, 2, 0});

    // With true the bar keeps the world placement it would have without a parent. Under a unit at
    // x 10 with scale 2, that makes the local position (-5, 0.5, 0) and the local scale 0.25.
    GameObject* world = Templates::Instantiate("HpBar", &unit, true);
    ExpectNear(world->transform().position(), {0, 1, 0});
    ExpectNear(world->transform().lossyScale(), Vector3(0.5f));

    // Position and rotation are meant in world space, but the scale stays local: 0.5 under a
    // parent of 2 appears as 1. The quaternion has w first, so this one is no rotation.
    GameObject* placed = Templates::Instantiate("HpBar", Vector3(3, 3, 3), Quaternion(1, 0, 0, 0), &unit);
    EXPECT_EQ(placed->transform().parent(), &unit);
    ExpectNear(placed->transform().position(), {3, 3, 3});
    ExpectNear(placed->transform().localScale(), Vector3(0.5f));
    EXPECT_EQ(unit.childCount(), 3);
    // Only the unit is a root; none of the three bars was left at the top level.
    EXPECT_EQ(unit.gameObject().scene()->rootCount(), 1);
}

TEST_F(TemplatesTest, NestedTemplatesWakeWithTheOuterTreeInItsFinalPlace) {
    Templates::Register("Guard", [](GameObject& root) {
        GameObject* head = GameObject::Create("Head", &root.transform());
        head->transform().SetLocalPosition({0, 2, 0});
        // Instantiated while the outer factory is still running, so the bar must not wake on its
        // own: the guard has not been placed yet.
        Templates::Instantiate("HpBar", &head->transform());
    });
    GameObject* guard = Templates::Instantiate("Guard", Vector3(7, 0, 0), Quaternion(1, 0, 0, 0));
    Snapshot* bar = guard->GetComponentInChildren<Snapshot>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->childrenAtAwake, 1);
    // x comes from the placement, y from the head at 2 plus the bar's own offset of 1.
    ExpectNear(bar->positionAtAwake, {7, 3, 0});
    EXPECT_EQ(guard->scene()->rootCount(), 1);
}

TEST_F(TemplatesTest, InactiveTemplatesAndInactiveParentsWakeNothing) {
    Templates::Register("Hidden", [this](GameObject& root) {
        // Recorded while the root is still on, yet nothing wakes, as hooks are held back until the
        // factory has returned.
        Record(&root, "hidden");
        root.SetActive(false);
    });
    GameObject* hidden = Templates::Instantiate("Hidden");
    EXPECT_TRUE(Take().empty());
    hidden->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"hidden.Awake", "hidden.OnEnable"}));

    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    GameObject* bar = Templates::Instantiate("HpBar", &shelf->transform());
    // Still the starting value: the bar has not woken under the inactive shelf.
    EXPECT_EQ(bar->GetComponent<Snapshot>()->childrenAtAwake, -1);
}

TEST_F(TemplatesTest, ErrorsForUnknownKeysDuplicatesAndFailingFactories) {
    EXPECT_THROW(Templates::Instantiate("Nope"), std::out_of_range);
    EXPECT_THROW(Templates::Register("HpBar", [](GameObject&) {}), std::invalid_argument);
    EXPECT_THROW(Templates::Register("", [](GameObject&) {}), std::invalid_argument);
    EXPECT_THROW(Templates::Register("Empty", nullptr), std::invalid_argument);

    // Lives outside the factory, so the half-built child can be checked after the exception.
    Handle<GameObject> partial;
    Templates::Register("Broken", [&](GameObject& root) {
        partial = GameObject::Create("Half", &root.transform());
        throw std::runtime_error("missing asset");
    });
    // The factory's own exception reaches the caller, and the unfinished tree is destroyed, with
    // no root left in the scene.
    EXPECT_THROW(Templates::Instantiate("Broken"), std::runtime_error);
    EXPECT_FALSE(partial.IsAlive());
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);

    // A failed factory stays registered until it is removed; removing it again only returns false.
    EXPECT_TRUE(Templates::Contains("Broken"));
    EXPECT_TRUE(Templates::Unregister("Broken"));
    EXPECT_FALSE(Templates::Unregister("Broken"));
    EXPECT_FALSE(Templates::Contains("Broken"));
}

// The game registers its own templates at every start; a test's stand-in under the same key stays.
TEST_F(TemplatesTest, TryRegisterLeavesATakenKeyAsItIs) {
    EXPECT_FALSE(Templates::TryRegister("HpBar", [](GameObject& root) { root.SetName("Other"); }));
    // The name comes from the key, so "Other" would show here if the second factory had replaced
    // the first.
    EXPECT_EQ(Templates::Instantiate("HpBar")->name(), "HpBar");
    EXPECT_TRUE(Templates::TryRegister("Fresh", [](GameObject& root) { root.SetName("Made"); }));
    // A name set by the factory wins over the key.
    EXPECT_EQ(Templates::Instantiate("Fresh")->name(), "Made");
    // Only a taken key gives false; a missing factory throws, as it does with Register.
    EXPECT_THROW(Templates::TryRegister("Empty", nullptr), std::invalid_argument);
}

}  // namespace
