#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine {

enum class Hand : uint8_t { Left, Right };

// Pulls a body's hands to two target transforms (the grips of what it holds) in the animator's
// inverse-kinematics pass. Sits on the animator's object. Each hand has one weight, used for both its
// position and its rotation goal; a weight can be ramped in over time, a frame at a time.
class HandIK final : public Component, public IAnimatorIKReceiver {
public:
    // Whether the pass touches the goals at all.
    bool useIK = true;
    // Whose goals it sets; the animator of its own object while unset.
    Handle<Animator> animator;

    // Both targets, both weights 1; a running ramp stops.
    void SetHandles(Transform* left, Transform* right);
    // Both weights 0; running ramps stop.
    void ResetHandles();
    // That hand's weight 0; its ramp stops.
    void ResetHandle(Hand hand);
    // Ramps the hand's weight from 0 to 1 over `duration` seconds of scaled frame time; a duration of 0
    // or less sets 1 at once.
    void SetHandleWeightSmooth(Hand hand, float duration);
    // True while that hand's ramp has not reached 1.
    bool IsRamping(Hand hand) const { return hands_[Index(hand)].rampDuration > 0.0f; }

    float Weight(Hand hand) const { return hands_[Index(hand)].weight; }
    Transform* Target(Hand hand) const { return hands_[Index(hand)].target.Get(); }

    // Left hand first, then right. A hand with weight 0, or whose target is gone, lets go.
    void OnAnimatorIK(int32_t layerIndex) override;

protected:
    void Update() override;

private:
    struct HandState {
        Handle<Transform> target;
        float weight = 0.0f;
        float rampElapsed = 0.0f;
        float rampDuration = 0.0f;  // 0: no ramp running
    };
    static std::size_t Index(Hand hand) { return static_cast<std::size_t>(hand); }
    void Step(HandState& hand, float deltaTime);

    std::array<HandState, 2> hands_{};
};

}  // namespace Orvane::Engine
