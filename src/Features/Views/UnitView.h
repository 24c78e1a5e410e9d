#pragma once

#include "Core/Pools/BaseView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Scene/Handle.h"

namespace Orvane::Engine {
class Transform;
}

namespace Orvane::Features::Views {

class ArmAimIK;

// A pooled body: its animator, the hand IK that holds the weapon, and where weapons and apparel hang.
class UnitView final : public Core::BaseView {
public:
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::HandIK> weaponIK;
    Engine::Transform* rightHand = nullptr;
    Engine::Transform* leftHand = nullptr;
    // Where a firearm sits, held by both hands through the IK.
    Engine::Transform* weaponAttachment = nullptr;
    ArmAimIK* rightArmAimIK = nullptr;
    ArmAimIK* leftArmAimIK = nullptr;
};

}  // namespace Orvane::Features::Views
