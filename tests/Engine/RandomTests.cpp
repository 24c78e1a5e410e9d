/*
 * Pins what callers may rely on in Random: a seed fixes the sequence, integer ranges leave out
 * their upper bound while float ranges include it, and value() stays below one. The statistical
 * tests seed their own generators, so their outcome does not vary from run to run by chance.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "Engine/Random.h"

using namespace Orvane::Engine;

namespace {

// Takes the generator by reference and advances it, so a second call on the same object continues
// the sequence instead of repeating it.
std::vector<int32_t> Draws(Random& random, int count) {
    std::vector<int32_t> out;
    for (int i = 0; i < count; ++i)
        out.push_back(random.Range(0, 1000000));
    return out;
}

}  // namespace

TEST(Random, SameSeedGivesTheSameSequenceEverywhere) {
    Random a(12345), b(12345), c(12346);
    const auto first = Draws(a, 100);
    EXPECT_EQ(first, Draws(b, 100));
    EXPECT_NE(first, Draws(c, 100));
    // After 100 draws the state has moved on; seeding again must bring it back to the very start.
    a.Seed(12345);
    EXPECT_EQ(Draws(a, 100), first);

    // Pinned outputs: replays and tests rely on the sequence never changing between builds.
    Random pinned(1);
    EXPECT_EQ(Draws(pinned, 4), (std::vector<int32_t>{394672, 331344, 147750, 248716}));
}

TEST(Random, GlobalSourceIsSeededByInitState) {
    Random::InitState(99);
    Random expected(99);
    EXPECT_EQ(Draws(Random::Global(), 20), Draws(expected, 20));
}

TEST(Random, IntRangeExcludesMaxAndReachesBothEnds) {
    Random random(7);
    struct Case {
        int32_t min, max;
    };
    // The last case covers the four lowest values, -2147483648 to -2147483645. Its minimum is
    // written as a subtraction because 2147483648 does not fit an int.
    for (const Case c : {Case{0, 5}, Case{-3, 2}, Case{10, 11}, Case{-2147483647 - 1, -2147483647 + 3}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        bool sawMin = false, sawLast = false;
        for (int i = 0; i < 2000; ++i) {
            const int32_t r = random.Range(c.min, c.max);
            ASSERT_GE(r, c.min);
            ASSERT_LT(r, c.max);
            sawMin |= r == c.min;
            sawLast |= r == c.max - 1;
        }
        EXPECT_TRUE(sawMin);
        EXPECT_TRUE(sawLast);
    }
    // An empty or reversed integer range gives its min back: 9 for Range(9, 2).
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(9, 2), 9);
    const int32_t lowest = std::numeric_limits<int32_t>::min(), highest = std::numeric_limits<int32_t>::max();
    // The width of this range, 4294967295, does not fit an int32_t, so a signed subtraction inside
    // Range would overflow.
    for (int i = 0; i < 1000; ++i)
        ASSERT_LT(random.Range(lowest, highest), highest);
}

TEST(Random, IntRangeIsRoughlyUniform) {
    Random random(3);
    std::array<int, 10> counts{};
    const int n = 100000;
    for (int i = 0; i < n; ++i)
        ++counts[static_cast<size_t>(random.Range(0, 10))];
    // Each count should be near 10000, give or take 1000; the usual spread is only about 95.
    for (const int count : counts)
        EXPECT_NEAR(count, n / 10, n / 100);
}

TEST(Random, FloatRangeIncludesBothBounds) {
    Random random(5);
    for (int i = 0; i < 10000; ++i) {
        const float r = random.Range(1.5f, 2.5f);
        ASSERT_GE(r, 1.5f);
        ASSERT_LE(r, 2.5f);
        // Reversed float bounds still span the interval between them, unlike the integer form.
        const float reversed = random.Range(2.5f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 2.5f);
    }
    EXPECT_EQ(random.Range(3.25f, 3.25f), 3.25f);

    // Between two neighbouring floats both ends must come up.
    const float low = 1.0f, high = std::nextafter(1.0f, 2.0f);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200; ++i) {
        const float r = random.Range(low, high);
        ASSERT_TRUE(r == low || r == high);
        sawLow |= r == low;
        sawHigh |= r == high;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST(Random, ValueStaysBelowOne) {
    Random random(11);
    double sum = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(Random, PointsAreUniformInsideTheUnitDiscAndBall) {
    Random random(13);
    const int n = 40000;
    int innerDisc = 0, innerBall = 0;
    double discX = 0, ballZ = 0;
    for (int i = 0; i < n; ++i) {
        const Vector2 p = random.insideUnitCircle();
        const Vector3 q = random.insideUnitSphere();
        const float r2 = p.x * p.x + p.y * p.y;
        const float s2 = q.x * q.x + q.y * q.y + q.z * q.z;
        ASSERT_LE(r2, 1.0f);
        ASSERT_LE(s2, 1.0f);
        innerDisc += r2 < 0.25f;  // radius below 1/2: a quarter of the disc's area
        innerBall += s2 < 0.25f;  // an eighth of the ball's volume
        discX += p.x;
        ballZ += q.z;
    }
    // Drawing the radius itself uniformly would put half of the points below radius 1/2, not a
    // quarter, and fail here.
    EXPECT_NEAR(innerDisc / double(n), 0.25, 0.01);
    EXPECT_NEAR(innerBall / double(n), 0.125, 0.01);
    EXPECT_NEAR(discX / n, 0.0, 0.01);
    EXPECT_NEAR(ballZ / n, 0.0, 0.01);
}
