/*
 * Compares the easing curves with values worked out from their formulas. The table pairs each
 * enumerator with its function and its value at one half, and the first test sends every row
 * through Easings::Get. One half alone reaches just one branch of a piecewise curve, so later
 * tests sample the first branches of the in-out curves and the remaining segments of OutBounce.
 * Exact comparisons are kept for the ends of the exponential curves and for function pointers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Core/Utils/Easings.h"

using namespace Orvane::Core;

namespace {

constexpr double Pi = std::numbers::pi;
const double Root2Half = std::sqrt(0.5);

struct Curve {
    Ease ease;
    EasingFunction function;
    const char* name;
    double atHalf;  // every curve gives 0 at t = 0 and 1 at t = 1
};

// Values at t = 0.5, worked out by hand from each curve's formula.
const Curve kCurves[] = {
    {Ease::Linear, &Easings::Linear, "Linear", 0.5},
    {Ease::InBack, &Easings::InBack, "InBack", 0.125 - 0.5},  // back swing below 0
    {Ease::InBounce, &Easings::InBounce, "InBounce", 1 - 0.71875},
    {Ease::InCirc, &Easings::InCirc, "InCirc", 1 - std::sqrt(0.75)},
    {Ease::InCubic, &Easings::InCubic, "InCubic", 0.125},
    {Ease::InElastic, &Easings::InElastic, "InElastic", -Root2Half / 32},  // sin(13 pi / 4) 2^-5
    {Ease::InExpo, &Easings::InExpo, "InExpo", 1.0 / 32},
    {Ease::InQuad, &Easings::InQuad, "InQuad", 0.25},
    {Ease::InQuart, &Easings::InQuart, "InQuart", 0.0625},
    {Ease::InQuint, &Easings::InQuint, "InQuint", 0.03125},
    {Ease::InSine, &Easings::InSine, "InSine", 1 - Root2Half},
    {Ease::OutBack, &Easings::OutBack, "OutBack", 1.375},  // back swing above 1
    {Ease::OutBounce, &Easings::OutBounce, "OutBounce", 9.075 * 0.25 - 4.95 + 3.4},
    {Ease::OutCirc, &Easings::OutCirc, "OutCirc", std::sqrt(0.75)},
    {Ease::OutCubic, &Easings::OutCubic, "OutCubic", 0.875},
    {Ease::OutElastic, &Easings::OutElastic, "OutElastic", 1 + Root2Half / 32},
    {Ease::OutExpo, &Easings::OutExpo, "OutExpo", 1 - 1.0 / 32},
    {Ease::OutQuad, &Easings::OutQuad, "OutQuad", 0.75},
    {Ease::OutQuart, &Easings::OutQuart, "OutQuart", 0.9375},
    {Ease::OutQuint, &Easings::OutQuint, "OutQuint", 0.96875},
    {Ease::OutSine, &Easings::OutSine, "OutSine", Root2Half},
    // At t = 0.5 every in-out curve takes its second branch, which starts at one half.
    {Ease::InOutBack, &Easings::InOutBack, "InOutBack", 0.5},
    {Ease::InOutBounce, &Easings::InOutBounce, "InOutBounce", 0.5},
    {Ease::InOutCirc, &Easings::InOutCirc, "InOutCirc", 0.5},
    {Ease::InOutCubic, &Easings::InOutCubic, "InOutCubic", 0.5},
    {Ease::InOutElastic, &Easings::InOutElastic, "InOutElastic", 0.5},
    {Ease::InOutExpo, &Easings::InOutExpo, "InOutExpo", 0.5},
    {Ease::InOutQuad, &Easings::InOutQuad, "InOutQuad", 0.5},
    {Ease::InOutQuart, &Easings::InOutQuart, "InOutQuart", 0.5},
    {Ease::InOutQuint, &Easings::InOutQuint, "InOutQuint", 0.5},
    {Ease::InOutSine, &Easings::InOutSine, "InOutSine", 0.5},
};

// Allows for single-precision curves being compared with double-precision expectations; it is
// about 17 float steps near 1.
constexpr double kTolerance = 2e-6;

}  // namespace

TEST(Easings, EveryCurveThroughGetStartsAtZeroEndsAtOneAndMatchesItsMiddle) {
    // One row per enumerator, so a new curve needs a row and a new count here.
    static_assert(std::size(kCurves) == 31);
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        const EasingFunction f = Easings::Get(c.ease);
        // Get must return the very function, which sampling alone could not prove.
        EXPECT_EQ(f, c.function);
        EXPECT_NEAR(f(0.0f), 0.0, kTolerance);
        EXPECT_NEAR(f(0.5f), c.atHalf, kTolerance);
        EXPECT_NEAR(f(1.0f), 1.0, kTolerance);
    }
}

TEST(Easings, ExponentialCurvesAreExactAtTheEnds) {
    // The power 2^(10t - 10) by itself gives about 0.001 at t = 0, so the ends need their own
    // handling to be exact.
    EXPECT_EQ(Easings::InExpo(0.0f), 0.0f);
    EXPECT_EQ(Easings::OutExpo(1.0f), 1.0f);
    EXPECT_EQ(Easings::InOutExpo(0.0f), 0.0f);
    EXPECT_EQ(Easings::InOutExpo(1.0f), 1.0f);
}

TEST(Easings, ValuesOutsideTheEnumerationGiveLinear) {
    // 31 is one past the last enumerator and -1 one before the first. 0 is Linear's own number and
    // gives the same function by the ordinary route.
    for (const int32_t value : {31, -1, 0, 1000}) {
        EXPECT_EQ(Easings::Get(static_cast<Ease>(value)), &Easings::Linear) << value;
    }
}

TEST(Easings, FirstBranchesOfTheInOutCurves) {
    struct Point {
        EasingFunction f;
        const char* name;
        float t;
        double expected;
    };
    // Below one half an in-out curve is its in curve at 2t, halved. At t = 0.25 the in curve is
    // therefore read at 0.5, and InOutBack gives -0.375 / 2 = -0.1875.
    const double inBack = 0.125 - 0.5;  // InBack(0.5)
    for (const Point p : {
             Point{&Easings::InOutQuad, "InOutQuad", 0.25f, 0.125},
             Point{&Easings::InOutCubic, "InOutCubic", 0.25f, 0.0625},
             Point{&Easings::InOutQuart, "InOutQuart", 0.25f, 0.03125},
             Point{&Easings::InOutQuint, "InOutQuint", 0.25f, 0.015625},
             Point{&Easings::InOutSine, "InOutSine", 0.25f, (1 - Root2Half) / 2},
             Point{&Easings::InOutCirc, "InOutCirc", 0.25f, (1 - std::sqrt(0.75)) / 2},
             Point{&Easings::InOutExpo, "InOutExpo", 0.25f, 1.0 / 64},
             Point{&Easings::InOutElastic, "InOutElastic", 0.25f, std::sin(13 * Pi / 4) / 64},
             Point{&Easings::InOutBack, "InOutBack", 0.25f, inBack / 2},
             Point{&Easings::InOutBack, "InOutBack", 0.75f, (1 - inBack) / 2 + 0.5},
             Point{&Easings::InOutBounce, "InOutBounce", 0.25f, (1 - 0.71875) / 2},
             Point{&Easings::InOutBounce, "InOutBounce", 0.75f, 0.71875 / 2 + 0.5},
         }) {
        EXPECT_NEAR(p.f(p.t), p.expected, kTolerance) << p.name << " at " << p.t;
    }
}

TEST(Easings, OutBounceSegmentsMeetAtTheirBorders) {
    struct Point {
        float t;
        double expected;
    };
    // These points fall in the first, third and fourth segments; the table's t = 0.5 covers the
    // second. At 0.2 the value is 121 x 0.04 / 16 = 0.3025.
    for (const Point p : {
             Point{0.2f, 121.0 * 0.04 / 16},
             Point{0.8f, 4356.0 / 361 * 0.64 - 35442.0 / 1805 * 0.8 + 16061.0 / 1805},
             Point{0.95f, 10.8 * 0.9025 - 20.52 * 0.95 + 10.72},
         }) {
        EXPECT_NEAR(Easings::OutBounce(p.t), p.expected, kTolerance) << p.t;
    }
    // Each bounce touches 1 where the next begins, from both sides.
    for (const float border : {4.0f / 11, 8.0f / 11, 0.9f}) {
        // The nearest float below the border still belongs to the earlier segment, so the two
        // checks use different formulas. The tolerance is wider because terms as large as 18
        // cancel down to 1.
        EXPECT_NEAR(Easings::OutBounce(std::nextafter(border, 0.0f)), 1.0, 1e-5) << border;
        EXPECT_NEAR(Easings::OutBounce(border), 1.0, 1e-5) << border;
    }
}
