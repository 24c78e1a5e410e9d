/*
 * Checks vector maths on the ground plane, where x and z count and height is mostly ignored, and
 * the test for what lies in front of a viewer. Expected values are small enough to work out by
 * hand. The tests share no state, except that the random one seeds the engine's generator before
 * drawing.
 */
#include "Core/Utils/Vector3Extensions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Core/Utils/GameUtils.h"
#include "Engine/Random.h"
#include "Features/Utils/MathUtils.h"
#include "Support/VectorNear.h"

namespace Orvane::Core {
namespace {

using Engine::Vector3;

TEST(Vector3ExtensionsTest, DistancesAndEqualityIgnoreHeight) {
    // The result is the squared distance, 3 * 3 + 4 * 4 = 25; the height difference of 4 would
    // have added 16.
    EXPECT_FLOAT_EQ(FastDistance({0, 5, 0}, {3, 9, 4}), 25.0f);
    EXPECT_FLOAT_EQ(SqrtFastDistance({0, 5, 0}, {3, 9, 4}), 5.0f);
    EXPECT_FLOAT_EQ(Features::Utils::MathUtils::FastDistance({0, 5, 0}, {3, 9, 4}), 25.0f);
    // The tolerance holds per axis and includes its limit: both offsets equal 0.1, though the
    // straight distance is about 0.14.
    EXPECT_TRUE(Equal({0, 0, 0}, {0.1f, 50, 0.1f}, 0.1f));
    EXPECT_FALSE(Equal({0, 0, 0}, {0.1f, 0, 0.2f}, 0.1f));
}

TEST(Vector3ExtensionsTest, GroundPlaneConversionsAndDirections) {
    EXPECT_EQ(To2D({1, 2, 3}), Engine::Vector2(1, 3));
    EXPECT_EQ(From2D({1, 3}), Vector3(1, 0, 3));
    Tests::ExpectNear(DirectionFromAngle(90, 0), {1, 0, 0});
    Tests::ExpectNear(DirectionFromAngle(0, 0), {0, 0, 1});
    Tests::ExpectNear(DirectionFromAngle(45, 135), {0, 0, -1});
    EXPECT_TRUE(IsUniform({2, 2, 2}));
    EXPECT_FALSE(IsUniform({2, 2, 2.001f}));
}

TEST(Vector3ExtensionsTest, ExpDecayStepsTowardTheTargetIndependentlyOfTheFrameRate) {
    EXPECT_FLOAT_EQ(ExpDecay(10.0f, 0.0f, 2.0f, 0.5f), 10.0f * std::exp(-1.0f));
    // Two steps of 0.1 scale the gap by exp(-0.3) twice, the same as exp(-0.6) for one step of
    // 0.2.
    const float twoSteps = ExpDecay(ExpDecay(10.0f, 0.0f, 3.0f, 0.1f), 0.0f, 3.0f, 0.1f);
    EXPECT_NEAR(twoSteps, ExpDecay(10.0f, 0.0f, 3.0f, 0.2f), 1e-5f);
    Tests::ExpectNear(ExpDecay(Vector3(4, 4, 4), Vector3(0, 2, 0), 1.0f, 0.0f), {4, 4, 4});
}

TEST(Vector3ExtensionsTest, RandomPointsLieOnTheGroundCircle) {
    Engine::Random::InitState(3);
    for (int i = 0; i < 20; ++i) {
        const Vector3 point = RandomOnUnitCircle(2.5f);
        EXPECT_EQ(point.y, 0.0f);
        EXPECT_NEAR(std::hypot(point.x, point.z), 2.5f, 1e-5f);
    }
}

TEST(Vector3ExtensionsTest, HashCodeMixesTheGroundCoordinatesAndTreatsBothZerosAlike) {
    // 1.0f is 0x3F800000, 2.0f is 0x40000000: 0x3F800000 ^ (0x40000000 << 2).
    EXPECT_EQ(HashCode({1, 7, 2}), 0x3F800000);
    // The two zeros differ in their sign bit, so hashing the raw bits would tell equal points
    // apart.
    EXPECT_EQ(HashCode({0.0f, 0, -0.0f}), HashCode({-0.0f, 3, 0.0f}));
    EXPECT_EQ(HashCode({1, 0, 2}), HashCode({1, 99, 2})) << "height does not count";
    EXPECT_NE(HashCode({1, 0, 2}), HashCode({2, 0, 1}));
}

TEST(GameUtilsTest, IsInFrontLooksFromJustBehindTheOrigin) {
    const Vector3 forward(0, 0, 1);
    struct Case {
        const char* what;
        Vector3 target;
        bool inFront;
    };
    // The view starts slightly behind the origin, so the origin itself counts as in front, and the
    // limit angle lies somewhere between the 20 and 30 degree cases.
    const Case cases[] = {
        {"the origin itself", {0, 0, 0}, true},
        {"straight ahead", {0, 0, 5}, true},
        {"about 20 degrees aside", {std::sin(0.35f) * 5, 0, std::cos(0.35f) * 5}, true},
        {"about 30 degrees aside", {std::sin(0.52f) * 5, 0, std::cos(0.52f) * 5}, false},
        {"behind", {0, 0, -1}, false},
        {"beside", {1, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUtils::IsInFront(c.target, {0, 0, 0}, forward), c.inFront) << c.what;
    EXPECT_FALSE(GameUtils::IsInFront({0, 0, -0.2f}, {0, 0, 0}, forward))
        << "the test point itself gives the zero direction";
}

}  // namespace
}  // namespace Orvane::Core
