#pragma once

#include <cstdint>

#include "Engine/Math/Vector.h"

// Vector helpers on the city's ground plane: x and z span it, y is height.
namespace Orvane::Core {

Engine::Vector2 To2D(const Engine::Vector3& vector);
Engine::Vector3 From2D(const Engine::Vector2& vector);
// A frame-rate-independent step of a toward b.
float ExpDecay(float a, float b, float decay, float dt);
Engine::Vector3 ExpDecay(const Engine::Vector3& a, const Engine::Vector3& b, float decay, float dt);
// A point on the ground circle of that radius, at an angle drawn from the engine's random source.
Engine::Vector3 RandomOnUnitCircle(float radius);
// From x and z only.
int32_t HashCode(const Engine::Vector3& v);
// The squared ground distance, without a root.
float FastDistance(const Engine::Vector3& source, const Engine::Vector3& target);
float SqrtFastDistance(const Engine::Vector3& source, const Engine::Vector3& target);
// The ground unit vector at (angle + additionalAngle) degrees from +z towards +x.
Engine::Vector3 DirectionFromAngle(float angle, float additionalAngle);
// Within `accuracy` on x and on z; height is ignored.
bool Equal(const Engine::Vector3& origin, const Engine::Vector3& target, float accuracy);
bool IsUniform(const Engine::Vector3& source);

}  // namespace Orvane::Core
