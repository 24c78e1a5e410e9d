/*
 * Checks how views show a unit's death and return: parts that swap at once, a target board that
 * turns over half a second, and apples that vanish and grow back. The animated views are advanced
 * by running frames with a fixed time step. Their states are therefore checked once midway and
 * once after the longest possible duration.
 */
#include "Features/Views/UnitView.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Support/SceneFixture.h"

namespace {

using namespace Orvane;
namespace Views = Features::Views;

class UnitViewTest : public Tests::SceneTest {
protected:
    // Engine time is global, so it is reset both before and after each test.
    void SetUp() override { Engine::Time::Mutable() = Engine::TimeState{}; }
    void TearDown() override {
        Engine::Time::Mutable() = Engine::TimeState{};
        SceneTest::TearDown();
    }
    static void Seconds(float seconds) {
        Engine::Time::Mutable().deltaTime = 0.05f;
        // The tolerance absorbs the float error of adding 0.05 repeatedly; 0.25 seconds must be
        // five frames, not six.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            Frame();
    }
    static float PitchDegrees(const Engine::Transform& t) {
        return glm::degrees(glm::pitch(t.localRotation()));
    }
};

// Dead and living parts swap on death and come back together.
TEST_F(UnitViewTest, TheDeadAndLivingPartsSwapWithTheUnitsLife) {
    Engine::GameObject* root = Engine::GameObject::Create("Body");
    auto* view = root->AddComponent<Views::UnitView>();
    view->turnOnDeath = Engine::GameObject::Create("Corpse", &root->transform());
    view->turnOffDeath = Engine::GameObject::Create("Alive", &root->transform());
    // Death comes first, so the second pass proves that a revived unit gets its living parts back.
    for (const bool alive : {false, true}) {
        view->SetAliveVisibles(alive);
        EXPECT_EQ(view->turnOnDeath->activeSelf(), !alive);
        EXPECT_EQ(view->turnOffDeath->activeSelf(), alive);
    }
}

// A shooting target flips down to -90 degrees over half a second, from wherever it stood, and back up.
TEST_F(UnitViewTest, AShootingTargetFlipsDownAndUpOverHalfASecond) {
    Engine::GameObject* root = Engine::GameObject::Create("Target");
    auto* view = root->AddComponent<Views::TargetView>();
    view->target = &Engine::GameObject::Create("Board", &root->transform())->transform();
    Frame();
    view->SetState(false);
    Seconds(0.25f);
    const float halfway = PitchDegrees(*view->target);
    // A constant speed would stand at -45 degrees here; the wide band leaves room for easing and
    // still rules out a jump or no motion.
    EXPECT_LT(halfway, -20.0f);
    EXPECT_GT(halfway, -70.0f);
    // This makes 0.6 seconds in total, a little past the half second, so the turn has finished.
    Seconds(0.35f);
    EXPECT_NEAR(PitchDegrees(*view->target), -90.0f, 0.5f);
    view->SetState(true);
    Seconds(0.6f);
    EXPECT_NEAR(PitchDegrees(*view->target), 0.0f, 0.5f);
}

// A tree's apples fall at once and grow back, each within 0.5 to 0.8 seconds, never beyond full size.
TEST_F(UnitViewTest, ATreesApplesFallAtOnceAndGrowBackWithinEightTenthsOfASecond) {
    Engine::GameObject* root = Engine::GameObject::Create("Tree");
    auto* view = root->AddComponent<Views::TreeView>();
    for (int i = 0; i < 4; ++i)
        view->apples.push_back(&Engine::GameObject::Create("Apple", &root->transform())->transform());
    Frame();
    view->SetState(false);
    for (const Engine::Transform* apple : view->apples)
        EXPECT_EQ(apple->localScale(), Engine::Vector3(0.0f));
    view->SetState(true);
    // 0.3 seconds is below the shortest growth time of 0.5, so each apple must still be on its
    // way.
    Seconds(0.3f);
    for (const Engine::Transform* apple : view->apples) {
        EXPECT_GT(apple->localScale().x, 0.0f);
        EXPECT_LE(apple->localScale().x, 1.0f);
    }
    // With the earlier 0.3 this makes 0.9 seconds, beyond the longest growth time of 0.8, so even
    // the slowest apple is full size.
    Seconds(0.6f);
    for (const Engine::Transform* apple : view->apples)
        EXPECT_FLOAT_EQ(apple->localScale().x, 1.0f);
}

}  // namespace
