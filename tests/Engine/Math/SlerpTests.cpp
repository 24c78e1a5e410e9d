/*
 * Checks spherical interpolation of vectors and quaternions at the ends, between them, for t
 * outside 0 to 1 and where no turning axis is defined.
 */
#include "Engine/Math/Slerp.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "Support/VectorNear.h"

using namespace Orvane::Engine;
using Orvane::Tests::ExpectNear;

namespace {

TEST(Slerp, VectorsTurnAboutTheirAxisWhileTheLengthGoesStraight) {
    const float half = std::sqrt(0.5f);
    struct Case {
        const char* name;
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    // Lengths 1 and 2 give 1.5 half way, on the diagonal between the axes. A zero vector has no
    // direction, so the result takes that of the other one: a quarter of 4 is 1.
    const Case cases[] = {
        {"quarter turn, half way", {1, 0, 0}, {0, 0, 2}, 0.5f, Vector3(half, 0, half) * 1.5f},
        {"start", {1, 0, 0}, {0, 0, 2}, 0.0f, {1, 0, 0}},
        {"end", {1, 0, 0}, {0, 0, 2}, 1.0f, {0, 0, 2}},
        {"clamped below", {1, 0, 0}, {0, 0, 2}, -3.0f, {1, 0, 0}},
        {"clamped above", {1, 0, 0}, {0, 0, 2}, 7.0f, {0, 0, 2}},
        {"same direction", {1, 0, 0}, {3, 0, 0}, 0.5f, {2, 0, 0}},
        {"from zero", {0, 0, 0}, {0, 4, 0}, 0.25f, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Slerp(c.a, c.b, c.t), c.expected);
    }
}

// Opposite vectors have a zero cross product, so no single axis is right. Only the length and the
// right angle are checked, not a direction.
TEST(Slerp, OppositeVectorsTurnThroughAPerpendicular) {
    const Vector3 middle = Slerp(Vector3(2, 0, 0), Vector3(-2, 0, 0), 0.5f);
    EXPECT_NEAR(glm::length(middle), 2.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(middle, Vector3(1, 0, 0)), 0.0f, 1e-4f);
}

TEST(Slerp, QuaternionsTakeTheShorterWay) {
    const Quaternion identity(1, 0, 0, 0);
    const Quaternion quarter = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    // Rotated vectors are compared, since a quaternion and its negative are the same rotation with
    // different components.
    ExpectNear(Slerp(identity, quarter, 0.5f) * Vector3(1, 0, 0),
               glm::angleAxis(glm::radians(45.0f), Vector3(0, 1, 0)) * Vector3(1, 0, 0));
    // The same rotation written with the other sign still goes the short way.
    ExpectNear(Slerp(identity, -quarter, 0.5f) * Vector3(1, 0, 0),
               glm::angleAxis(glm::radians(45.0f), Vector3(0, 1, 0)) * Vector3(1, 0, 0));
    ExpectNear(Slerp(identity, quarter, 2.0f) * Vector3(1, 0, 0), quarter * Vector3(1, 0, 0));
}

}  // namespace
