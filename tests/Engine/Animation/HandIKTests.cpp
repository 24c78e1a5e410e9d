/*
 * Runs an animator and its hand IK component by hand and reads the resulting goals back from the
 * animator. The fixture builds one body and two grips; a test gives the grips to the component,
 * then either calls RunIKPass() and checks positions and weights, or steps frames and checks a
 * ramp. Ramps advance with the global delta time, which the fixture sets before stepping. The last
 * test changes the body's components between passes and checks who still takes part.
 */
#include "Engine/Animation/HandIK.h"

#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

namespace {

using namespace Orvane;
using Engine::AvatarIKGoal;
using Engine::Hand;

class HandIKTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        animator = body->AddComponent<Engine::Animator>();
        ik = body->AddComponent<Engine::HandIK>();
        left = &Engine::GameObject::Create("LeftGrip")->transform();
        right = &Engine::GameObject::Create("RightGrip")->transform();
        left->SetPosition({-0.2f, 1.2f, 0.4f});
        right->SetPosition({0.2f, 1.1f, 0.3f});
        // Several tests call RunIKPass() without stepping a frame, so the components have to be
        // started here.
        Engine::SceneLoop::RunPendingStarts();
    }
    void TearDown() override {
        // The delta time is global and would otherwise carry over into the next test.
        Engine::Time::Mutable().deltaTime = 0.0f;
        SceneTest::TearDown();
    }
    void Frames(int32_t count, float deltaTime) {
        Engine::Time::Mutable().deltaTime = deltaTime;
        for (int32_t i = 0; i < count; ++i)
            Frame();
    }

    Engine::Animator* animator = nullptr;
    Engine::HandIK* ik = nullptr;
    Engine::Transform* left = nullptr;
    Engine::Transform* right = nullptr;
};

TEST_F(HandIKTest, ThePassPullsEachHeldHandToItsGripAndLetsAReleasedOneGo) {
    ik->SetHandles(left, right);
    animator->RunIKPass();
    Tests::ExpectNear(animator->GetIKPosition(AvatarIKGoal::LeftHand), left->position());
    Tests::ExpectNear(animator->GetIKPosition(AvatarIKGoal::RightHand), right->position());
    EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 1.0f);

    // Letting go of one hand must leave the other at full weight, hence the check on the right
    // hand below.
    ik->ResetHandle(Hand::Left);
    animator->RunIKPass();
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);

    // A grip that is destroyed lets its hand go rather than pull it to a dead transform.
    Engine::DestroyImmediate(&right->gameObject());
    animator->RunIKPass();
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);

    // The right grip is destroyed by now, so its pointer must not be handed over again.
    ik->SetHandles(left, nullptr);
    ik->useIK = false;
    // With useIK off the pass writes nothing. A held left hand would otherwise get weight 1, so
    // 0.3 surviving shows that the goal was left alone.
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.3f);
    animator->RunIKPass();
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.3f);
}

TEST_F(HandIKTest, TheRampGrowsWithFrameTimeAndEndsOnExactlyOne) {
    ik->SetHandles(left, right);
    ik->SetHandleWeightSmooth(Hand::Left, 0.5f);
    EXPECT_FLOAT_EQ(ik->Weight(Hand::Left), 0.0f);
    EXPECT_TRUE(ik->IsRamping(Hand::Left));
    // Two frames of 0.1 s in a ramp of 0.5 s give 0.2 / 0.5 = 0.4.
    Frames(2, 0.1f);
    EXPECT_NEAR(ik->Weight(Hand::Left), 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(ik->Weight(Hand::Right), 1.0f);
    // Two more frames add 0.3 s, or 0.6 of the ramp, which brings 0.4 up to 1.
    Frames(2, 0.15f);  // 0.7 s of 0.5: past the end
    EXPECT_FLOAT_EQ(ik->Weight(Hand::Left), 1.0f);
    EXPECT_FALSE(ik->IsRamping(Hand::Left));

    // Letting go stops a running ramp.
    ik->SetHandleWeightSmooth(Hand::Right, 1.0f);
    Frames(1, 0.1f);
    // A ramp that kept running would stand at 0.4 after the three frames that follow.
    ik->ResetHandles();
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(ik->Weight(Hand::Right), 0.0f);
    EXPECT_FALSE(ik->IsRamping(Hand::Right));

    // A ramp of zero length has nothing to divide by; the weight is 1 at once, before a frame
    // runs.
    ik->SetHandleWeightSmooth(Hand::Right, 0.0f);
    EXPECT_FLOAT_EQ(ik->Weight(Hand::Right), 1.0f);
}

}  // namespace

namespace {

// Counts the passes it takes part in.
class PassCounter final : public Engine::Component, public Engine::IAnimatorIKReceiver {
public:
    int32_t passes = 0;
    void OnAnimatorIK(int32_t) override { ++passes; }
};

// The animator keeps the receivers it found; a receiver added later takes part, a removed or disabled one
// no longer does, and a hand IK that replaces its predecessor gets the goals.
TEST_F(HandIKTest, ThePassFollowsTheReceiversAsTheBodysComponentsChange) {
    Engine::GameObject& body = animator->gameObject();
    ik->SetHandles(left, right);
    animator->RunIKPass();
    // Added after a pass has already run, so a receiver list fixed at the first pass would miss
    // it.
    auto* counter = body.AddComponent<PassCounter>();
    animator->RunIKPass();
    EXPECT_EQ(counter->passes, 1);
    counter->SetEnabled(false);
    animator->RunIKPass();
    EXPECT_EQ(counter->passes, 1);

    Engine::DestroyImmediate(ik);
    // Clears the weight left by the earlier passes; if it stays 0, nobody wrote the goal.
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.0f);
    animator->RunIKPass();  // under the sanitizer: no call into the destroyed one
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);

    auto* next = body.AddComponent<Engine::HandIK>();
    // The grips are swapped, so the left hand reaching the right grip can come from the new
    // component alone.
    next->SetHandles(right, left);
    animator->RunIKPass();
    Tests::ExpectNear(animator->GetIKPosition(AvatarIKGoal::LeftHand), right->position());
}

}  // namespace
