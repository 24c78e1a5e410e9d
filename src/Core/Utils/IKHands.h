#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {
class Transform;
}

namespace Orvane::Core {

// Pins a character's hands to two attachment points (a weapon's grips) in the animator's
// inverse-kinematics pass.
class IKHands final : public Engine::Component, public Engine::IAnimatorIKReceiver {
public:
    Engine::Animator* animator = nullptr;
    Engine::Transform* attachLeft = nullptr;
    Engine::Transform* attachRight = nullptr;
    float leftHandPositionWeight = 0.0f;
    float leftHandRotationWeight = 0.0f;
    float rightHandPositionWeight = 0.0f;
    float rightHandRotationWeight = 0.0f;
    bool useIK = false;

    // When its values change in the editor: finds the animator on its object when none is set.
    void OnValidate();
    // Both attachment points must be set while useIK is on; throws std::logic_error otherwise.
    void OnAnimatorIK(int32_t layerIndex) override;
};

}  // namespace Orvane::Core
