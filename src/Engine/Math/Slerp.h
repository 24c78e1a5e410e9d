#pragma once

#include "Engine/Math/Vector.h"

namespace Orvane::Engine {

// Turns a towards b about their common axis while the length goes linearly from |a| to |b|; t is clamped
// to [0, 1]. Opposite vectors turn about an axis perpendicular to a; a zero vector falls back to a
// straight line.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
// The shorter way round; t is clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

}  // namespace Orvane::Engine
