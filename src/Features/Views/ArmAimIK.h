#pragma once

#include <optional>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {
class Transform;
}

namespace Orvane::Features::Views {

// Turns one arm's grip of the weapon toward what that arm aims at, about the world's up axis, within the
// arm's range; with nothing to aim at the arm eases back to straight ahead.
class ArmAimIK final : public Engine::Component {
public:
    Engine::Transform* shoulderBone = nullptr;
    // Least and greatest yaw, in degrees.
    Engine::Vector2 range{-60.0f, 60.0f};
    Engine::Transform* armHandle = nullptr;
    // The yaw now, in degrees.
    float angle = 0.0f;
    float targetAngle = 0.0f;

    void SetHandle(Engine::Transform* handle) { armHandle = handle; }
    void UpdateTarget(const std::optional<Engine::Vector3>& targetPosition);

protected:
    // After the frame's animation: the grip follows the yaw.
    void LateUpdate() override;
};

}  // namespace Orvane::Features::Views
