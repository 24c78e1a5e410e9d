#include "Engine/Physics/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Support/SceneFixture.h"

namespace Orvane::Engine {
namespace {

class PhysicsTest : public Tests::SceneTest {
protected:
    void SetUp() override { SceneManager::SetActiveScene(SceneManager::CreateScene("Physics")); }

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
    const Case cases[] = {
        {"the wall's near face", {0, 0, 1}, 20, LayerMask::Of({3}), wall, 4.5f},
        {"the nearer box on both layers", {0, 0, 2}, 20, LayerMask::Of({3, 4}), nearer, 2.5f},
        {"the wall out of reach", {0, 0, 1}, 4, LayerMask::Of({3}), nullptr, 0},
        {"a layer nothing is on", {0, 0, 1}, 20, LayerMask::Of({5}), nullptr, 0},
        {"aside of everything", {1, 0, 0}, 20, LayerMask::Of({3, 4}), nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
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

    wall->gameObject().SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, LayerMask::Of({3})));
    EXPECT_EQ(hit.collider, ball->GetComponent<Collider>()) << "an inactive collider is passed through";
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 7.0f, 1e-4f);
}

TEST_F(PhysicsTest, BoxesTurnAndScaleWithTheirObjectAndARayStartingInsideMissesThem) {
    BoxCollider* box = Box({0, 0, 10}, {1, 1, 1}, 0);
    box->transform().SetLocalScale({1, 1, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, LayerMask::Of({0})));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    box->transform().SetEulerAngles({0, 90, 0});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, LayerMask::Of({0})));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f) << "turned, the long side lies across the ray";
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit, 20, LayerMask::Of({0})));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit, 20, LayerMask::Of({0})));
}

// Writes "enter NAME" and "exit NAME" for the colliders that come into and leave its object's trigger.
class ZoneJournal final : public Component, public ITriggerListener {
public:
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
    zone->gameObject().AddComponent<ZoneJournal>()->journal = &journal;
    BoxCollider* walker = Box({5, 0, 0}, {1, 1, 1}, 0);
    walker->gameObject().SetName("Walker");
    // Another trigger overlapping the zone counts for nothing.
    BoxCollider* other = Box({0.5f, 0, 0}, {1, 1, 1}, 0);
    other->isTrigger = true;

    Physics::UpdateTriggers();
    EXPECT_TRUE(journal.empty());
    walker->transform().SetPosition({1.2f, 0, 0});
    Physics::UpdateTriggers();
    Physics::UpdateTriggers();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Walker"})) << "told once while it stays";
    walker->transform().SetPosition({3, 0, 0});
    Physics::UpdateTriggers();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Walker", "exit Walker"}));

    // Rays pass through zones.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit, 10.0f, LayerMask::Of({0})));

    // A collider switched off inside the zone leaves it untold; back on, it comes in again.
    walker->transform().SetPosition({0, 0, 0});
    Physics::UpdateTriggers();
    walker->gameObject().SetActive(false);
    Physics::UpdateTriggers();
    walker->gameObject().SetActive(true);
    Physics::UpdateTriggers();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter Walker", "exit Walker", "enter Walker", "enter Walker"}));
}

}  // namespace
}  // namespace Orvane::Engine
