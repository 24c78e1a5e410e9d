/*
 * Pulls the hands to grip transforms through the animator's IK goals. Update advances each hand's
 * weight along its ramp, and OnAnimatorIK copies the weights and the grips' current poses to the
 * animator. The two share only the per-hand state, so a changed weight reaches the animator with
 * the next IK pass.
 */
#include "Engine/Animation/HandIK.h"

#include <algorithm>

#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"

namespace Orvane::Engine {

void HandIK::SetHandles(Transform* left, Transform* right) {
    hands_[Index(Hand::Left)] = HandState{left, 1.0f};
    hands_[Index(Hand::Right)] = HandState{right, 1.0f};
}

void HandIK::ResetHandles() {
    ResetHandle(Hand::Left);
    ResetHandle(Hand::Right);
}

// Keeps the target, so SetHandleWeightSmooth can bring the same grip back. The ramp has to be
// cleared too, or Step would raise the weight again.
void HandIK::ResetHandle(Hand hand) {
    HandState& state = hands_[Index(hand)];
    state.weight = 0.0f;
    state.rampDuration = 0.0f;
}

void HandIK::SetHandleWeightSmooth(Hand hand, float duration) {
    HandState& state = hands_[Index(hand)];
    state.rampElapsed = 0.0f;
    // Written as a negation so that NaN also takes this branch; Step then never divides by 0.
    if (!(duration > 0.0f)) {
        state.weight = 1.0f;
        state.rampDuration = 0.0f;
        return;
    }
    state.weight = 0.0f;
    state.rampDuration = duration;
}

// A rampDuration of 0 means no ramp runs and the weight stays. With 0.5 s and steps of 0.2 s the
// weight goes 0.4, 0.8, 1, and the third step ends the ramp.
void HandIK::Step(HandState& hand, float deltaTime) {
    if (hand.rampDuration <= 0.0f)
        return;
    hand.rampElapsed += deltaTime;
    // Ends on exactly 1 rather than one frame's overshoot past it.
    hand.weight = std::min(hand.rampElapsed / hand.rampDuration, 1.0f);
    if (hand.rampElapsed >= hand.rampDuration)
        hand.rampDuration = 0.0f;
}

void HandIK::Update() {
    const float deltaTime = Time::deltaTime();
    for (HandState& hand : hands_)
        Step(hand, deltaTime);
}

void HandIK::OnAnimatorIK(int32_t) {
    if (!useIK)
        return;
    if (animator.Get() == nullptr)
        animator = gameObject().GetComponent<Animator>();
    Animator* target = animator.Get();
    if (target == nullptr)
        return;
    for (const Hand hand : {Hand::Left, Hand::Right}) {
        const HandState& state = hands_[Index(hand)];
        const AvatarIKGoal goal = hand == Hand::Left ? AvatarIKGoal::LeftHand : AvatarIKGoal::RightHand;
        Transform* grip = state.target.Get();
        // A missing grip gives 0, which is still written below: the animator holds its goals
        // between passes, so skipping the write would leave the hand pulled to the old pose.
        const float weight = grip != nullptr && state.weight > 0.0f ? state.weight : 0.0f;
        target->SetIKPositionWeight(goal, weight);
        target->SetIKRotationWeight(goal, weight);
        if (weight > 0.0f) {
            target->SetIKPosition(goal, grip->position());
            target->SetIKRotation(goal, grip->rotation());
        }
    }
}

}  // namespace Orvane::Engine
