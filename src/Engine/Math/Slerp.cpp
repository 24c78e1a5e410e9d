/*
 * Turns one vector or rotation towards another by a fraction t clamped to 0 to 1. The vector form
 * splits direction from length and falls back to a straight line when either part gives no usable
 * angle.
 */
#include "Engine/Math/Slerp.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Orvane::Engine {

namespace {
constexpr float kTiny = 1e-6f;
constexpr float kPi = 3.14159265f;
}  // namespace

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    if (lengthA < kTiny || lengthB < kTiny)
        return a + (b - a) * t;
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    // Rounding can push the dot product just past 1, where acos returns NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle < kTiny)
        return a + (b - a) * t;
    Vector3 axis = glm::cross(from, to);
    if (glm::length(axis) < kTiny || angle > kPi - 1e-4f) {
        // Opposite: any axis perpendicular to a will do; take the one nearest the world's up.
        axis = glm::cross(from, Vector3(0.0f, 1.0f, 0.0f));
        if (glm::length(axis) < kTiny)
            axis = glm::cross(from, Vector3(1.0f, 0.0f, 0.0f));
    }
    const Vector3 direction = glm::angleAxis(angle * t, glm::normalize(axis)) * from;
    // Lengths 2 and 4 at t = 0.5 give a unit direction scaled to 3.
    return direction * (lengthA + (lengthB - lengthA) * t);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace Orvane::Engine
