#pragma once

#include "Core/Utils/Vector3Extensions.h"

namespace Orvane::Features::Utils::MathUtils {

// The squared ground distance.
inline float FastDistance(const Engine::Vector3& source, const Engine::Vector3& target) {
    return Core::FastDistance(source, target);
}

}  // namespace Orvane::Features::Utils::MathUtils
