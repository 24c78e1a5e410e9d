#include "Features/Shooting/Private/ShotMath.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Features::Shooting {

using Engine::Quaternion;
using Engine::Vector3;

namespace {
constexpr Vector3 MathUp{0.0f, 1.0f, 0.0f};
constexpr Vector3 MathForward{0.0f, 0.0f, 1.0f};
}  // namespace

Quaternion LookRotation(const Vector3& direction) {
    const float length = glm::length(direction);
    if (!(length > 1e-6f))
        return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    const Vector3 forward = direction / length;
    // Straight up or down: any up that is not parallel will do.
    const Vector3 up = std::abs(forward.y) > 0.9999f ? MathForward : MathUp;
    return glm::quatLookAtLH(forward, up);
}

float AngleDegrees(const Vector3& a, const Vector3& b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < 1e-5f || lb < 1e-5f)
        return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const float lf = glm::length(from);
    const float lt = glm::length(to);
    if (!(lf > 1e-6f) || !(lt > 1e-6f))
        return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    const Vector3 a = from / lf;
    const Vector3 b = to / lt;
    const float d = glm::dot(a, b);
    if (d > 0.99999f)
        return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    if (d < -0.99999f) {
        const Vector3 axis = std::abs(a.y) < 0.9f ? glm::normalize(glm::cross(a, MathUp)) : glm::normalize(glm::cross(a, MathForward));
        return glm::angleAxis(glm::pi<float>(), axis);
    }
    const Vector3 axis = glm::cross(a, b);
    return glm::normalize(Quaternion(1.0f + d, axis.x, axis.y, axis.z));
}

}  // namespace Orvane::Features::Shooting
