#pragma once

#include "Engine/Math/Vector.h"

namespace Orvane::Features::Shooting {

// Looking along `direction` with the world's up; no turn for a zero direction.
Engine::Quaternion LookRotation(const Engine::Vector3& direction);
// Degrees between two directions; 0 when either is nearly zero.
float AngleDegrees(const Engine::Vector3& a, const Engine::Vector3& b);
// The shortest turn that takes `from` to `to`.
Engine::Quaternion FromToRotation(const Engine::Vector3& from, const Engine::Vector3& to);

}  // namespace Orvane::Features::Shooting
