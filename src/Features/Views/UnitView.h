#pragma once

#include <vector>

#include "Core/Pools/BaseView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Math/Vector.h"
#include "Engine/Random.h"
#include "Engine/Scene/Handle.h"

namespace Orvane::Engine {
class GameObject;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Features::Views {

class ArmAimIK;

// A pooled body: its animator, the hand IK that holds the weapon, and where weapons and apparel hang.
class UnitView : public Core::BaseView {
public:
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::HandIK> weaponIK;
    Engine::Transform* rightHand = nullptr;
    Engine::Transform* leftHand = nullptr;
    // Where a firearm sits, held by both hands through the IK.
    Engine::Transform* weaponAttachment = nullptr;
    ArmAimIK* rightArmAimIK = nullptr;
    ArmAimIK* leftArmAimIK = nullptr;
    // The body is drawn by parts that a hit can flash.
    bool hasSkinnedMesh = true;
    // Status effects never land on the unit.
    bool ignoreStatusEffects = false;
    // Shown only once the unit is dead, and only while it lives.
    Engine::GameObject* turnOnDeath = nullptr;
    Engine::GameObject* turnOffDeath = nullptr;

    void SetAliveVisibles(bool alive);
    // Switched on or off by its owner (a shooting target flips down, a tree loses its apples); a plain
    // body does nothing.
    virtual void SetState(bool) {}
};

// A shooting target: it flips down about its x axis when switched off and stands up again when on,
// over half a second.
class TargetView final : public UnitView {
public:
    static constexpr float FlipSeconds = 0.5f;
    static constexpr float DownDegrees = -90.0f;

    Engine::Transform* target = nullptr;

    void SetState(bool active) override;

protected:
    void Update() override;

private:
    Engine::Quaternion from_{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Quaternion to_{1.0f, 0.0f, 0.0f, 0.0f};
    float t_ = 0.0f;
    bool turning_ = false;
};

// A tree whose apples grow back, each over its own random half to four fifths of a second, and fall
// all at once.
class TreeView final : public UnitView {
public:
    static constexpr float MinGrowSeconds = 0.5f;
    static constexpr float MaxGrowSeconds = 0.8f;
    static constexpr float Overshoot = 0.5f;

    std::vector<Engine::Transform*> apples;

    void SetState(bool active) override;

protected:
    void Update() override;

private:
    struct Growth {
        float t = 0.0f;
        float duration = 0.0f;
    };
    std::vector<Growth> growth_;
    bool growing_ = false;
    // Its own draws: the trees of a location must not shift the game's random sequence.
    Engine::Random random_{0x7ee5u};
};

}  // namespace Orvane::Features::Views
