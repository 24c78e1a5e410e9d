#pragma once

#include "Engine/Math/Vector.h"

namespace Orvane::Core::GameUtils {

// Whether the target lies within about 25.8 degrees of `playerForward` as seen from 0.2 units behind
// the origin, so a target at the origin itself counts as in front.
bool IsInFront(const Engine::Vector3& target, const Engine::Vector3& origin,
               const Engine::Vector3& playerForward);

}  // namespace Orvane::Core::GameUtils
