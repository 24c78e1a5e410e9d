/*
 * Computes easing curves, which map progress t from 0 to 1 onto eased progress, and picks one by
 * its enum value. Apart from Linear they come in families: the Out curve is the In curve mirrored,
 * 1 - In(1 - t), and InOut runs In at half size up to t = 0.5, then Out at half size. A change to
 * one member therefore has to be carried to the other two. The functions keep no state and do not
 * clamp t, so the caller keeps it in range.
 */
#include "Core/Utils/Easings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Core {

namespace {

constexpr float Pi = 3.1415927f;
constexpr float HalfPi = 1.5707964f;
constexpr float ElasticFrequency = 20.420353f;  // 13 pi / 2

// Sine, cosine and powers are evaluated in double and rounded once to float, so every platform's float
// library gives the same curve.
float Sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float Cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float Pow2(float x) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(x)));
}

// Equal within a relative 1e-6, or within 8 of the smallest positive float near zero.
bool Approximately(float a, float b) {
    // The second term matters at zero: comparing 0 with 0 makes the relative part 0, and the
    // strict test below would then fail.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

// t^3 - t sin(t pi): the shared shape of the back curves.
float BackShape(float f) {
    // Runs from 0 to about 1 but dips below zero on the way: at 0.5 it is 0.125 - 0.5 = -0.375.
    return f * f * f - f * Sin(f * Pi);
}

}  // namespace

EasingFunction Easings::Get(Ease type) {
    switch (type) {
        case Ease::InBack:
            return &InBack;
        case Ease::InBounce:
            return &InBounce;
        case Ease::InCirc:
            return &InCirc;
        case Ease::InCubic:
            return &InCubic;
        case Ease::InElastic:
            return &InElastic;
        case Ease::InExpo:
            return &InExpo;
        case Ease::InQuad:
            return &InQuad;
        case Ease::InQuart:
            return &InQuart;
        case Ease::InQuint:
            return &InQuint;
        case Ease::InSine:
            return &InSine;
        case Ease::OutBack:
            return &OutBack;
        case Ease::OutBounce:
            return &OutBounce;
        case Ease::OutCirc:
            return &OutCirc;
        case Ease::OutCubic:
            return &OutCubic;
        case Ease::OutElastic:
            return &OutElastic;
        case Ease::OutExpo:
            return &OutExpo;
        case Ease::OutQuad:
            return &OutQuad;
        case Ease::OutQuart:
            return &OutQuart;
        case Ease::OutQuint:
            return &OutQuint;
        case Ease::OutSine:
            return &OutSine;
        case Ease::InOutBack:
            return &InOutBack;
        case Ease::InOutBounce:
            return &InOutBounce;
        case Ease::InOutCirc:
            return &InOutCirc;
        case Ease::InOutCubic:
            return &InOutCubic;
        case Ease::InOutElastic:
            return &InOutElastic;
        case Ease::InOutExpo:
            return &InOutExpo;
        case Ease::InOutQuad:
            return &InOutQuad;
        case Ease::InOutQuart:
            return &InOutQuart;
        case Ease::InOutQuint:
            return &InOutQuint;
        case Ease::InOutSine:
            return &InOutSine;
        case Ease::Linear:
            break;
    }
    // Reached by Linear and by a number that is no Ease value, so the result is never null.
    return &Linear;
}

float Easings::Linear(float t) {
    return t;
}

float Easings::InQuad(float t) {
    return t * t;
}
float Easings::OutQuad(float t) {
    return -(t * (t - 2.0f));
}
float Easings::InOutQuad(float t) {
    // The second half is 1 - 2(1 - t)^2 multiplied out; both halves give 0.5 at t = 0.5.
    return t < 0.5f ? 2.0f * t * t : 4.0f * t - 2.0f * t * t - 1.0f;
}

float Easings::InCubic(float t) {
    return t * t * t;
}
float Easings::OutCubic(float t) {
    // f runs from -1 to 0, and an odd power keeps its sign, so adding 1 gives a rise from 0 to 1.
    const float f = t - 1.0f;
    return f * f * f + 1.0f;
}
float Easings::InOutCubic(float t) {
    if (t < 0.5f)
        return 4.0f * t * t * t;
    // Maps the second half onto -1 to 0: t = 0.75 gives f = -0.5 and a result of 0.9375.
    const float f = 2.0f * t - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}

float Easings::InQuart(float t) {
    return t * t * t * t;
}
float Easings::OutQuart(float t) {
    const float f = t - 1.0f;
    // An even power would lose the sign, so one factor is turned round to 1 - t. At t = 0.5 this
    // is -0.125 * 0.5 + 1 = 0.9375.
    return f * f * f * (1.0f - t) + 1.0f;
}
float Easings::InOutQuart(float t) {
    if (t < 0.5f)
        return 8.0f * t * t * t * t;
    const float f = t - 1.0f;
    return 1.0f - 8.0f * f * f * f * f;
}

float Easings::InQuint(float t) {
    return t * t * t * t * t;
}
float Easings::OutQuint(float t) {
    const float f = t - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float Easings::InOutQuint(float t) {
    if (t < 0.5f)
        return 16.0f * t * t * t * t * t;
    const float f = 2.0f * t - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}

float Easings::InSine(float t) {
    // The angle runs from -pi/2 to 0, so the sine climbs from -1 to 0.
    return Sin((t - 1.0f) * HalfPi) + 1.0f;
}
float Easings::OutSine(float t) {
    return Sin(t * HalfPi);
}
float Easings::InOutSine(float t) {
    return 0.5f * (1.0f - Cos(t * Pi));
}

float Easings::InCirc(float t) {
    // A quarter circle; beyond t = 1 the root's argument is negative and the result is NaN.
    return 1.0f - std::sqrt(1.0f - t * t);
}
float Easings::OutCirc(float t) {
    return std::sqrt((2.0f - t) * t);
}
float Easings::InOutCirc(float t) {
    if (t < 0.5f)
        return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (t * t)));
    // The product equals 1 - (2t - 2)^2, which is 0 at t = 0.5 and 1 at t = 1, so this half runs
    // from 0.5 to 1.
    return 0.5f * (std::sqrt(-(2.0f * t - 3.0f) * (2.0f * t - 1.0f)) + 1.0f);
}

float Easings::InExpo(float t) {
    // The power alone would give 2^-10, about 0.001, at t = 0, so the start is returned exactly.
    return Approximately(t, 0.0f) ? t : Pow2(10.0f * (t - 1.0f));
}
float Easings::OutExpo(float t) {
    return Approximately(t, 1.0f) ? t : 1.0f - Pow2(-10.0f * t);
}
float Easings::InOutExpo(float t) {
    // Both ends need the exact value here, as the formulas below miss them by about 0.0005.
    if (Approximately(t, 0.0f) || Approximately(t, 1.0f))
        return t;
    if (t < 0.5f)
        return 0.5f * Pow2(20.0f * t - 10.0f);
    return -0.5f * Pow2(-20.0f * t + 10.0f) + 1.0f;
}

float Easings::InElastic(float t) {
    // At t = 1 the angle is 6.5 pi, where the sine is 1, and the power is 1, so the swing ends on
    // 1. Another frequency would have to keep that property.
    return Sin(ElasticFrequency * t) * Pow2(10.0f * (t - 1.0f));
}
float Easings::OutElastic(float t) {
    // The added 1 in the angle starts the sine at -1, which cancels the final + 1 at t = 0. The
    // curve passes 1 on its way, reaching about 1.022 at t = 0.5.
    return Sin(-ElasticFrequency * (t + 1.0f)) * Pow2(-10.0f * t) + 1.0f;
}
float Easings::InOutElastic(float t) {
    if (t < 0.5f)
        return 0.5f * Sin(ElasticFrequency * (2.0f * t)) * Pow2(10.0f * (2.0f * t - 1.0f));
    return 0.5f * (Sin(-ElasticFrequency * (2.0f * t)) * Pow2(-10.0f * (2.0f * t - 1.0f)) + 2.0f);
}

float Easings::InBack(float t) {
    return BackShape(t);
}
float Easings::OutBack(float t) {
    // The dip of the shape becomes an overshoot: t = 0.5 gives 1.375.
    return 1.0f - BackShape(1.0f - t);
}
float Easings::InOutBack(float t) {
    if (t < 0.5f)
        return 0.5f * BackShape(2.0f * t);
    return 0.5f * (1.0f - BackShape(2.0f - 2.0f * t)) + 0.5f;
}

// Four parabolas that meet at 1 where the branches change, at 4/11, 8/11 and 0.9. Between those
// points the curve falls back to 0.7, 0.91 and 0.973, each bounce smaller than the one before. The
// coefficients of a piece belong together with its limits; changing one alone makes the curve
// jump.
float Easings::OutBounce(float t) {
    if (t < 0.36363637f)
        return 121.0f * t * t * 0.0625f;
    if (t < 0.72727275f)
        return 9.075f * t * t - 9.9f * t + 3.4f;
    if (t < 0.9f)
        return 12.066482f * t * t - 19.635458f * t + 8.898061f;
    return 10.8f * t * t - 20.52f * t + 10.72f;
}
float Easings::InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float Easings::InOutBounce(float t) {
    if (t < 0.5f)
        return 0.5f * InBounce(2.0f * t);
    // OutBounce(0) is 0, so this half starts at 0.5, where the first one ends.
    return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
}

}  // namespace Orvane::Core
