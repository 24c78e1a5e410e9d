/*
 * Tests whether a target lies in a cone ahead, using a normalised dot product.
 */
#include "Core/Utils/GameUtils.h"

#include <glm/geometric.hpp>

namespace Orvane::Core::GameUtils {

bool IsInFront(const Engine::Vector3& target, const Engine::Vector3& origin,
               const Engine::Vector3& playerForward) {
    Engine::Vector3 toTarget = target - (origin - 0.2f * playerForward);
    const float length = glm::length(toTarget);
    // Avoids dividing by a near-zero length; the zero vector then fails the test.
    toTarget = length > 0.00001f ? toTarget / length : Engine::Vector3(0.0f);
    return glm::dot(playerForward, toTarget) > 0.9f;
}

}  // namespace Orvane::Core::GameUtils
