#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>

#include "Engine/Scene/EnabledComponents.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine {

LayerMask LayerMask::Of(std::initializer_list<int32_t> layers) {
    uint32_t bits = 0;
    for (const int32_t layer : layers)
        if (layer >= 0 && layer < 32)
            bits |= 1u << layer;
    return {static_cast<int32_t>(bits)};
}

void Collider::OnEnable() {
    EnabledComponents<Collider>::Add(this);
}

void Collider::OnDisable() {
    EnabledComponents<Collider>::Remove(this);
}

bool BoxCollider::Intersect(const Vector3& origin, const Vector3& direction, float maxDistance,
                            float& distance) const {
    const Transform& placement = transform();
    const Vector3 scale = placement.lossyScale();
    const Quaternion toLocal = glm::conjugate(placement.rotation());
    const Vector3 from = toLocal * (origin - placement.position()) - center * scale;
    const Vector3 along = toLocal * direction;
    const Vector3 half = glm::abs(size * scale) * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-8f) {
            if (std::abs(from[axis]) > half[axis])
                return false;
            continue;
        }
        float near = (-half[axis] - from[axis]) / along[axis];
        float far = (half[axis] - from[axis]) / along[axis];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return false;
    }
    if (enter < 0.0f || enter > maxDistance)
        return false;
    distance = enter;
    return true;
}

bool SphereCollider::Intersect(const Vector3& origin, const Vector3& direction, float maxDistance,
                               float& distance) const {
    const Transform& placement = transform();
    const Vector3 scale = glm::abs(placement.lossyScale());
    const float r = radius * std::max({scale.x, scale.y, scale.z});
    const Vector3 toCenter =
        placement.position() + placement.rotation() * (center * placement.lossyScale()) - origin;
    const float along = glm::dot(toCenter, direction);
    const float squaredMiss = glm::dot(toCenter, toCenter) - along * along;
    if (glm::dot(toCenter, toCenter) <= r * r || squaredMiss > r * r)
        return false;
    const float enter = along - std::sqrt(r * r - squaredMiss);
    if (enter < 0.0f || enter > maxDistance)
        return false;
    distance = enter;
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f))
        return false;
    const Vector3 unit = direction / length;
    Collider* nearest = nullptr;
    float nearestDistance = maxDistance;
    for (Collider* collider : EnabledComponents<Collider>::Current()) {
        if (!mask.Contains(collider->gameObject().layer()))
            continue;
        float distance = 0.0f;
        if (collider->Intersect(origin, unit, nearestDistance, distance) &&
            (nearest == nullptr || distance < nearestDistance)) {
            nearest = collider;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr)
        return false;
    hit = RaycastHit{nearestDistance, origin + unit * nearestDistance, nearest};
    return true;
}

}  // namespace Orvane::Engine
