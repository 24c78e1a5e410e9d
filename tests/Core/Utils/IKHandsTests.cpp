/*
 * Checks that an animator's IK pass takes over the grips and weights set on the hands component,
 * does nothing while the switch is off, and fails when a grip is missing. The fixture builds one
 * character with both components and two grip objects in a new scene.
 */
#include "Core/Utils/IKHands.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

namespace Orvane::Core {
namespace {

using Engine::AvatarIKGoal;

class IKHandsTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("IK"));
        character = Engine::GameObject::Create("Character");
        animator = character->AddComponent<Engine::Animator>();
        hands = character->AddComponent<IKHands>();
        // Called by hand once both components exist; the test then expects the animator reference
        // to be filled in.
        hands->OnValidate();
        left = &Engine::GameObject::Create("GripLeft")->transform();
        left->SetPosition({-1, 1, 2});
        right = &Engine::GameObject::Create("GripRight")->transform();
        right->SetPosition({1, 1, 2});
        right->SetEulerAngles({0, 90, 0});
        hands->attachLeft = left;
        hands->attachRight = right;
        // Four different weights, so mixing up left and right or position and rotation fails a
        // check.
        hands->leftHandPositionWeight = 1.0f;
        hands->leftHandRotationWeight = 0.5f;
        hands->rightHandPositionWeight = 0.25f;
        hands->rightHandRotationWeight = 0.75f;
    }

    Engine::GameObject* character = nullptr;
    Engine::Animator* animator = nullptr;
    IKHands* hands = nullptr;
    Engine::Transform* left = nullptr;
    Engine::Transform* right = nullptr;
};

TEST_F(IKHandsTest, TheIKPassPinsBothHandsToTheirGripsWithTheirWeights) {
    EXPECT_EQ(hands->animator, animator) << "found on its own object";
    // This pass runs before useIK is set, so the weight must still be zero although grips and
    // weights are ready.
    animator->RunIKPass();
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f) << "nothing while useIK is off";

    hands->useIK = true;
    animator->RunIKPass();
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::LeftHand), 0.5f);
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.25f);
    EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 0.75f);
    Tests::ExpectNear(animator->GetIKPosition(AvatarIKGoal::LeftHand), {-1, 1, 2});
    Tests::ExpectNear(animator->GetIKPosition(AvatarIKGoal::RightHand), {1, 1, 2});
    // A 90 degree turn about y takes forward (0, 0, 1) to (1, 0, 0). Comparing a turned vector
    // avoids comparing quaternions, where q and -q mean the same rotation.
    Tests::ExpectNear(animator->GetIKRotation(AvatarIKGoal::RightHand) * Engine::Vector3(0, 0, 1), {1, 0, 0});
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f);

    // useIK is still on, so one missing grip is enough to make the pass throw.
    hands->attachRight = nullptr;
    EXPECT_THROW(animator->RunIKPass(), std::logic_error) << "pinning needs both grips";
}

}  // namespace
}  // namespace Orvane::Core
