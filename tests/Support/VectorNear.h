#pragma once

#include <gtest/gtest.h>

#include "Engine/Math/Vector.h"

namespace Orvane::Tests {

// Each component within 1e-4, the float error of a few chained rotations.
inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
    constexpr float kEps = 1e-4f;
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

}  // namespace Orvane::Tests
