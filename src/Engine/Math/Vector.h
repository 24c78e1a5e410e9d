#pragma once

// The engine's vector math. glm is header-only and keeps float precision, as the game's formulas need.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Orvane::Engine {
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;
}  // namespace Orvane::Engine
