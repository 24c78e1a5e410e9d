#pragma once

#include <limits>

#include "Core/Context/Publications.h"
#include "Core/Stats/Stat.h"
#include "Core/Utils/IntHashMap.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Features/Camera/CameraCore.h"

namespace Orvane::Features::Character {

// The player's character, as the camera follows it: a longer attack range pulls the rig up and back and
// tilts it down, so the whole range stays in view.
class CharacterCore final : public Engine::Component, public ::Orvane::Camera::ICameraTarget {
public:
    // Gives the character's world position (its own transform while unset).
    Engine::Transform* root = nullptr;
    // The player model's stat map, shared rather than copied, so upgrades reach the character at once.
    Core::IntHashMap<Core::Stat*>* stats = nullptr;
    // Engine time (Time::time) at which the character last took damage; never hit until then.
    double lastAttack = -std::numeric_limits<double>::infinity();
    // The body the skin gives it; replaced whenever the skin changes.
    Engine::Handle<Engine::GameObject> view;
    bool hasView = false;
    // Where the character is published; it takes itself out again when it goes.
    Core::Publications published;

    // The AttackRange stat alone. Every unit's map holds it: throws std::out_of_range when it does not.
    float AttackRangeWithoutBuffs() const;

    Engine::Vector3 Position() const override;
    ::Orvane::Camera::CameraTargetMode Mode() const override {
        return ::Orvane::Camera::CameraTargetMode::Player;
    }
    Engine::Vector3 CameraDynamicOffset() const override;
    Engine::Vector3 CameraDynamicRotate() const override;

protected:
    void OnDestroy() override { published.Withdraw(); }
};

}  // namespace Orvane::Features::Character
