/*
 * Checks the noise function through its results alone: the value at whole coordinates, the range,
 * the smoothness, a few recorded values and the repeat.
 */
#include "Engine/Math/Perlin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Orvane::Engine;

namespace {

TEST(PerlinNoise, IsOneHalfOnTheLatticeAndVariesBetween) {
    for (const float x : {0.0f, 1.0f, -3.0f, 17.0f, 300.0f})
        EXPECT_FLOAT_EQ(PerlinNoise(x, 5.0f), 0.5f);
    int away = 0;
    // A hundred points along a slanted line; a function stuck at 0.5 would leave the count at
    // zero.
    for (int i = 0; i < 100; ++i)
        away += std::fabs(PerlinNoise(i * 0.37f + 0.5f, i * 0.11f + 0.5f) - 0.5f) > 0.05f;
    EXPECT_GT(away, 40);
}

TEST(PerlinNoise, StaysInRangeAndIsContinuous) {
    // Both start at the opposite end of the range, so that samples can only pull them apart.
    float lowest = 1.0f;
    float highest = 0.0f;
    constexpr float kStep = 1e-3f;
    for (float y = -20.0f; y < 20.0f; y += 0.173f) {
        for (float x = -20.0f; x < 20.0f; x += 0.131f) {
            const float value = PerlinNoise(x, y);
            lowest = std::fmin(lowest, value);
            highest = std::fmax(highest, value);
            // The gradient of the noise is bounded, so a small step moves it only a little.
            EXPECT_LT(std::fabs(PerlinNoise(x + kStep, y) - value), 4 * kStep);
            EXPECT_LT(std::fabs(PerlinNoise(x, y + kStep) - value), 4 * kStep);
        }
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    // Keeping to the range is not enough: the samples must also reach both outer quarters.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(PerlinNoise, IsTheSameEveryRunAndRepeatsEvery256Cells) {
    // Recorded values: a change of the table, the fade or the gradients shows here.
    EXPECT_NEAR(PerlinNoise(3.7f, 9.2f), 0.651143909f, 1e-6f);
    EXPECT_NEAR(PerlinNoise(-12.3f, 0.45f), 0.247105539f, 1e-6f);
    EXPECT_NEAR(PerlinNoise(0.5f, 0.5f), 0.6875f, 1e-6f);
    // One period forward in x and two back in y, so negative coordinates wrap too.
    EXPECT_NEAR(PerlinNoise(3.25f, 1.5f), PerlinNoise(3.25f + 256.0f, 1.5f - 512.0f), 1e-4f);
    EXPECT_FLOAT_EQ(PerlinNoise(std::numeric_limits<float>::infinity(), 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(PerlinNoise(1.0f, std::nanf("")), 0.5f);
}

}  // namespace
