/*
 * Converts between ground-plane and 2D vectors, and measures, compares, hashes and picks points on
 * the ground. The distance, hash and equality helpers leave height out, while the vector ExpDecay
 * and IsUniform take it in.
 */
#include "Core/Utils/Vector3Extensions.h"

#include <bit>
#include <cmath>

#include "Engine/Random.h"

namespace Orvane::Core {

namespace {
// The usual hash of a 32-bit float: its bits, with both zeros alike and every NaN alike.
int32_t FloatHash(float value) {
    auto bits = std::bit_cast<int32_t>(value);
    // Subtracting 1 sends +0 and -0 to the top of the masked range, where NaNs already lie. The
    // mask below then leaves 0 for both zeros and 0x7F800000, the bits of +infinity, for a NaN.
    if (((static_cast<uint32_t>(bits) - 1u) & 0x7FFFFFFFu) >= 0x7F800000u)
        bits &= 0x7F800000;
    return bits;
}
}  // namespace

Engine::Vector2 To2D(const Engine::Vector3& vector) {
    return {vector.x, vector.z};
}

Engine::Vector3 From2D(const Engine::Vector2& vector) {
    return {vector.x, 0.0f, vector.y};
}

// Two steps of dt / 2 land where one of dt does, since the remaining gaps multiply: a gap that
// halves per step goes 8, 4, 2.
float ExpDecay(float a, float b, float decay, float dt) {
    return b + (a - b) * std::exp(-decay * dt);
}

Engine::Vector3 ExpDecay(const Engine::Vector3& a, const Engine::Vector3& b, float decay, float dt) {
    return b + (a - b) * std::exp(-decay * dt);
}

Engine::Vector3 RandomOnUnitCircle(float radius) {
    const float angle = Engine::Random::Global().Range(0.0f, 6.2831855f);
    return {std::sin(angle) * radius, 0.0f, std::cos(angle) * radius};
}

int32_t HashCode(const Engine::Vector3& v) {
    // The shift keeps x and z from cancelling in the XOR when they are equal.
    const auto shifted = static_cast<uint32_t>(FloatHash(v.z)) << 2;
    return static_cast<int32_t>(static_cast<uint32_t>(FloatHash(v.x)) ^ shifted);
}

float FastDistance(const Engine::Vector3& source, const Engine::Vector3& target) {
    const float dx = target.x - source.x;
    const float dz = target.z - source.z;
    return dx * dx + dz * dz;
}

float SqrtFastDistance(const Engine::Vector3& source, const Engine::Vector3& target) {
    return std::sqrt(FastDistance(source, target));
}

Engine::Vector3 DirectionFromAngle(float angle, float additionalAngle) {
    const float theta = (angle + additionalAngle) * 0.017453292f;
    return {std::sin(theta), 0.0f, std::cos(theta)};
}

bool Equal(const Engine::Vector3& origin, const Engine::Vector3& target, float accuracy) {
    return std::abs(origin.x - target.x) <= accuracy && std::abs(origin.z - target.z) <= accuracy;
}

bool IsUniform(const Engine::Vector3& source) {
    return std::abs(source.y - source.x) < 0.000001f && std::abs(source.y - source.z) < 0.000001f;
}

}  // namespace Orvane::Core
