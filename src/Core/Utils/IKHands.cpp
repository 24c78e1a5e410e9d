/*
 * Hands the animator a weight and a goal for each hand on every inverse-kinematics callback,
 * reading the goals from the attachment points at that moment.
 */
#include "Core/Utils/IKHands.h"

#include <stdexcept>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Core {

void IKHands::OnValidate() {
    // An animator that is already assigned is kept.
    if (animator == nullptr)
        animator = gameObject().GetComponent<Engine::Animator>();
}

void IKHands::OnAnimatorIK(int32_t) {
    // Tested before the attachment points, so they may stay unset while useIK is off.
    if (!useIK || animator == nullptr)
        return;
    // Both points are checked before the first write, so a throw never leaves just one hand
    // updated.
    if (attachLeft == nullptr || attachRight == nullptr)
        throw std::logic_error("IKHands on " + gameObject().name() +
                               " pins hands without both attachment points");
    using Engine::AvatarIKGoal;
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, leftHandPositionWeight);
    animator->SetIKRotationWeight(AvatarIKGoal::LeftHand, leftHandRotationWeight);
    animator->SetIKPosition(AvatarIKGoal::LeftHand, attachLeft->position());
    animator->SetIKRotation(AvatarIKGoal::LeftHand, attachLeft->rotation());
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, rightHandPositionWeight);
    animator->SetIKRotationWeight(AvatarIKGoal::RightHand, rightHandRotationWeight);
    animator->SetIKPosition(AvatarIKGoal::RightHand, attachRight->position());
    animator->SetIKRotation(AvatarIKGoal::RightHand, attachRight->rotation());
}

}  // namespace Orvane::Core
