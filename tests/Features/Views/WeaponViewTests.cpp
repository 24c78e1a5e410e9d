#include "Features/Views/WeaponView.h"

#include <gtest/gtest.h>

#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/Views/ArmAimIK.h"
#include "Features/Views/WeaponModels.h"
#include "Support/SceneFixture.h"

namespace {

using namespace Orvane;
namespace Views = Features::Views;

class WeaponViewTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::Time::Mutable() = Engine::TimeState{};
        Engine::Templates::Register("Test/Rifle", [](Engine::GameObject& root) {
            Views::BuildWeaponView(root, Game::WeaponType::SniperRifle);
        });
        view = Engine::Templates::Instantiate("Test/Rifle")->GetComponent<Views::WeaponView>();
    }
    void TearDown() override {
        Engine::Time::Mutable() = Engine::TimeState{};
        SceneTest::TearDown();
    }
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f)
            driver.RunFrame(0.1f);
    }
    bool Shown() const { return view->ModelContainer()->activeSelf(); }

    Engine::FrameDriver driver;
    Views::WeaponView* view = nullptr;
};

// A stun hides the weapon at once; it shows again half a second after the stun ends, unless a new stun
// comes first. A death hides it for good, whatever reappearance was pending.
TEST_F(WeaponViewTest, AStunHidesTheWeaponUntilHalfASecondAfterItEndsAndANewStunCancelsTheReturn) {
    view->SetStun(true);
    EXPECT_FALSE(Shown());
    view->SetStun(false);
    Seconds(0.4f);
    EXPECT_FALSE(Shown());
    Seconds(0.2f);
    EXPECT_TRUE(Shown());

    view->SetStun(true);
    view->SetStun(false);
    Seconds(0.3f);
    view->SetStun(true);
    Seconds(1.0f);
    EXPECT_FALSE(Shown()) << "the second stun cancelled the first one's return";

    view->SetStun(false);
    view->SetDeath();
    Seconds(1.0f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(view->animator->enabled());
}

// At rest again: the model shows and the arm grips stand where the template put them.
// Every shot plays the weapon's sequence from its start: the model kicks back and is at rest again once
// the sequence is over.
TEST_F(WeaponViewTest, AShotKicksTheModelBackForTheLengthOfItsSequence) {
    const Engine::Transform& model = view->ModelContainer()->transform();
    const auto step = [](double seconds) {
        Engine::Time::Mutable().time += seconds;
        Frame();
    };
    step(0.02);
    ASSERT_EQ(model.localPosition().z, 0.0f);
    view->PlayShotSequence();
    step(0.02);
    const float kicked = model.localPosition().z;
    EXPECT_LT(kicked, 0.0f);
    step(0.04);
    EXPECT_GT(model.localPosition().z, kicked) << "easing forward";
    view->PlayShotSequence();
    step(0.0);
    EXPECT_LT(model.localPosition().z, kicked) << "a new shot kicks from the start";
    step(0.2);
    EXPECT_EQ(model.localPosition().z, 0.0f);
}

TEST_F(WeaponViewTest, ResetPutsTheArmGripsBackWhereTheTemplatePutThem) {
    const Engine::Vector3 initial = view->leftArmHandle->localPosition();
    view->leftArmHandle->SetLocalPosition({1.0f, 2.0f, 3.0f});
    view->rightArmHandle->SetLocalPosition({-1.0f, 0.0f, 0.0f});
    view->SetDeath();
    view->Reset();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(view->leftArmHandle->localPosition(), initial);
    EXPECT_EQ(view->rightArmHandle->localPosition(), view->rightArmHandleInitialPosition);
}

// An arm turns toward its target within its range and stops at the limit for a target beyond it; with
// no target it eases back to straight ahead.
TEST(ArmAimIKTest, TheArmStopsAtItsRangeAndEasesBackWithoutATarget) {
    Engine::Time::Mutable().deltaTime = 1.0f / 60.0f;
    Engine::GameObject* shoulder = Engine::GameObject::Create("Shoulder");
    Engine::GameObject* weapon = Engine::GameObject::Create("Weapon", &shoulder->transform());
    weapon->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    Engine::GameObject* handle = Engine::GameObject::Create("Handle", &weapon->transform());
    auto* arm = shoulder->AddComponent<Views::ArmAimIK>();
    arm->shoulderBone = &shoulder->transform();
    arm->range = {-45.0f, 30.0f};
    arm->SetHandle(&handle->transform());
    const struct {
        const char* name;
        Engine::Vector3 target;
        float angle;
    } cases[] = {
        {"a little to the right", {0.2f, 0.0f, 1.0f}, 11.31f},
        {"behind, beyond the range on the right", {1.0f, 0.0f, -1.0f}, 30.0f},
        {"beyond the range on the left, height ignored", {-1.0f, 5.0f, -0.2f}, -45.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 120; ++i)
            arm->UpdateTarget(c.target);
        EXPECT_NEAR(arm->angle, c.angle, 0.05f);
    }
    for (int i = 0; i < 120; ++i)
        arm->UpdateTarget(std::nullopt);
    EXPECT_NEAR(arm->angle, 0.0f, 0.01f);
    Engine::Time::Mutable() = Engine::TimeState{};
    Engine::SceneLoop::Shutdown();
}

}  // namespace
