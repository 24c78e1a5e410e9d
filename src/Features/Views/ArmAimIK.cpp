/*
 * Swings an arm's grip handle around the shoulder by a yaw that is eased over time. UpdateTarget
 * computes the goal yaw and moves the shared angle towards it; LateUpdate places and rotates the
 * handle from that angle. Both measure from RestDirection, so they have to keep using the same
 * one.
 */
#include "Features/Views/ArmAimIK.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Math/Slerp.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"

namespace Orvane::Features::Views {

namespace {

constexpr float Easing = 20.0f;
const Engine::Vector3 Up{0.0f, 1.0f, 0.0f};

Engine::Vector3 Flat(const Engine::Vector3& v) {
    return {v.x, 0.0f, v.z};
}

// Degrees from -180 to 180; +z to +x gives 90. Both atan2 arguments scale with the lengths, so the
// vectors need no normalizing.
float SignedYaw(const Engine::Vector3& from, const Engine::Vector3& to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths <= 1e-10f)
        return 0.0f;
    return glm::degrees(std::atan2(glm::dot(glm::cross(from, to), Up), glm::dot(from, to)));
}

// A direction that is too short or parallel to Up defines no look rotation, so the fallback is
// returned.
Engine::Quaternion LookAlong(const Engine::Vector3& direction, const Engine::Quaternion& otherwise) {
    const float length = glm::length(direction);
    if (length <= 1e-5f || glm::length(glm::cross(Up, direction / length)) <= 1e-6f)
        return otherwise;
    return glm::quatLookAtLH(direction / length, Up);
}

// The shoulder-to-grip-parent direction, flattened: where the arm points at a yaw of 0.
Engine::Vector3 RestDirection(const Engine::Transform& shoulder, const Engine::Transform& handle) {
    // Measured to the parent because LateUpdate moves the handle itself.
    const Engine::Transform* parent = handle.parent();
    const Engine::Vector3 origin = parent != nullptr ? parent->position() : handle.position();
    return Flat(origin - shoulder.position());
}

}  // namespace

void ArmAimIK::UpdateTarget(const std::optional<Engine::Vector3>& targetPosition) {
    // Without a target the goal stays 0 and the arm eases back to rest.
    float goal = 0.0f;
    if (armHandle != nullptr && targetPosition.has_value() && shoulderBone != nullptr) {
        const Engine::Vector3 rest = RestDirection(*shoulderBone, *armHandle);
        const Engine::Vector3 toTarget = Flat(*targetPosition - shoulderBone->position());
        goal = std::clamp(SignedYaw(rest, toTarget), range.x, range.y);
    }
    angle += (goal - angle) * std::clamp(Easing * Engine::Time::deltaTime(), 0.0f, 1.0f);
}

void ArmAimIK::LateUpdate() {
    if (armHandle == nullptr || shoulderBone == nullptr)
        return;
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 shoulder = shoulderBone->position();
    const Engine::Vector3 rest = RestDirection(*shoulderBone, *armHandle);
    // The point keeps the rest direction's length and, as that is flattened, the shoulder's
    // height.
    const Engine::Vector3 point = shoulder + glm::angleAxis(glm::radians(-angle), Up) * rest;
    armHandle->SetPosition(glm::mix(armHandle->position(), point, std::clamp(Easing * dt, 0.0f, 1.0f)));
    const Engine::Transform* parent = armHandle->parent();
    const Engine::Quaternion straight =
        parent != nullptr ? LookAlong(parent->forward(), armHandle->rotation()) : armHandle->rotation();
    // Up to 1 degree of yaw the handle follows its parent's forward direction instead of the
    // shoulder line.
    const Engine::Quaternion goal =
        std::abs(angle) > 1.0f ? LookAlong(point - shoulder, armHandle->rotation()) : straight;
    armHandle->SetRotation(Engine::Slerp(armHandle->rotation(), goal, std::clamp(Easing * dt, 0.0f, 1.0f)));
}

}  // namespace Orvane::Features::Views
