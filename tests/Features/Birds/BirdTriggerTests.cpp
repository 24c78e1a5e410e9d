#include "Features/Birds/Private/BirdTriggerCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/Birds/Private/Bird.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Support/GameHarness.h"
#include "Support/VectorNear.h"

namespace {

using namespace Orvane;
using Engine::Vector3;
using Features::Birds::Bird;
using Features::Birds::BirdTriggerCore;

float Ground(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The booted city's first flock, and the player's character to walk round it.
class BirdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.RunFrames(40);
        ctx = game.Host().Boot()->gameContext;
        const Core::Bin<BirdTriggerCore*>& flocks = ctx->GetBin<BirdTriggerCore*>();
        ASSERT_GE(flocks.elems.length, 1);
        flock = flocks.elems.data[0];
        ASSERT_FALSE(flock->birds.empty());
        const Core::Bin<Features::Character::CharacterCore*>& characters =
            ctx->GetBin<Features::Character::CharacterCore*>();
        ASSERT_EQ(characters.elems.length, 1);
        character = characters.elems.data[0];
        ASSERT_GE(Ground(character->Position(), Flock()), flock->ReturnRadius())
            << "the flock starts at rest";
    }

    Vector3 Flock() const { return flock->transform().position(); }
    // Puts the character `d` metres east of the flock and runs a frame.
    void StandAt(float d) {
        character->transform().SetPosition(Flock() + Vector3(d, 0.0f, 0.0f));
        game.RunFrames(1);
    }
    void ExpectResting() {
        EXPECT_FALSE(flock->IsTriggered);
        for (const Bird* bird : flock->birds) {
            EXPECT_TRUE(bird->gameObject().activeSelf());
            EXPECT_FALSE(bird->IsFlying());
            Tests::ExpectNear(bird->transform().position(), bird->initialPosition);
        }
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    BirdTriggerCore* flock = nullptr;
    Features::Character::CharacterCore* character = nullptr;
};

// Inside the trigger radius the flock takes off, each bird away from the player to its end 10 m up and
// the flight distance off its perch (here always the same), where it hides. Between the two radii the
// birds stay away; at the return radius, once 2 s have passed, they fly back and settle on their perches.
TEST_F(BirdsTest, TakesOffNearThePlayerAndReturnsFarFromItAfterTwoSeconds) {
    flock->birdSettings.minDistance = flock->birdSettings.maxDistance = 12.0f;
    ExpectResting();

    const float inside = flock->TriggerRadius() - 0.5f;
    StandAt(inside);
    ASSERT_TRUE(flock->IsTriggered);
    const Vector3 player = character->Position();
    for (const Bird* bird : flock->birds)
        EXPECT_TRUE(bird->IsFlying());

    StandAt((flock->TriggerRadius() + flock->ReturnRadius()) * 0.5f);
    game.AdvanceSeconds(flock->birdSettings.duration.y + 0.5);
    EXPECT_TRUE(flock->IsTriggered) << "between the radii the birds stay away";
    for (const Bird* bird : flock->birds) {
        SCOPED_TRACE(bird->gameObject().name());
        EXPECT_FALSE(bird->gameObject().activeSelf()) << "hidden at the end of the flight";
        const Vector3 end = bird->transform().position();
        EXPECT_NEAR(end.y, bird->initialPosition.y + 10.0f, 1e-3f);
        EXPECT_NEAR(Ground(end, bird->initialPosition), 12.0f, 1e-3f);
        // Away from the player, turned by at most 30 degrees.
        const Vector3 away = glm::normalize(
            Vector3(bird->initialPosition.x - player.x, 0.0f, bird->initialPosition.z - player.z));
        const Vector3 flight =
            glm::normalize(Vector3(end.x - bird->initialPosition.x, 0.0f, end.z - bird->initialPosition.z));
        EXPECT_GE(glm::dot(away, flight), std::cos(glm::radians(30.0f)) - 1e-4f);
    }

    StandAt(flock->ReturnRadius());
    EXPECT_FALSE(flock->IsTriggered) << "at the return radius after 2 s the flock comes back";
    for (const Bird* bird : flock->birds) {
        EXPECT_TRUE(bird->gameObject().activeSelf());
        EXPECT_TRUE(bird->IsFlying());
    }
    game.AdvanceSeconds(flock->birdSettings.duration.y + Bird::SettleDuration + 0.2);
    ExpectResting();
    for (const Bird* bird : flock->birds) {
        const Engine::Quaternion r = bird->transform().rotation();
        EXPECT_NEAR(std::abs(glm::dot(r, bird->initialRotation)), 1.0f, 1e-4f) << "settled as it sat";
    }
}

TEST_F(BirdsTest, APlayerBackWithinTwoSecondsNeitherBringsThemBackNorStartlesThemAgain) {
    StandAt(0.0f);
    ASSERT_TRUE(flock->IsTriggered);
    const double takeOff = flock->lastResetTime;
    StandAt(flock->ReturnRadius() + 5.0f);
    game.AdvanceSeconds(1.0);
    EXPECT_TRUE(flock->IsTriggered) << "too soon to come back";
    StandAt(0.0f);
    game.AdvanceSeconds(2.0);
    EXPECT_TRUE(flock->IsTriggered);
    EXPECT_EQ(flock->lastResetTime, takeOff) << "no second take-off";
}

// Each bird's path bends through a middle point 0.3 of the way out, pushed sideways by 0.1 to 0.4 of the
// flight distance: to one side in odd frames, to the other in even ones.
TEST_F(BirdsTest, TheFrameParityPicksTheSideEachFlightCurvesTo) {
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        const float side = Engine::Time::frameCount() % 2 != 0 ? 1.0f : -1.0f;
        flock->TriggerFlock(Flock() + Vector3(3.0f, 0.0f, 1.0f));
        for (const Bird* bird : flock->birds) {
            const Vector3 perch = bird->initialPosition;
            const Vector3 end = bird->path[1];
            const Vector3 flee = Vector3(end.x - perch.x, 0.0f, end.z - perch.z);
            const float distance = glm::length(flee);
            const Vector3 across = glm::normalize(glm::cross(flee, Vector3(0.0f, 1.0f, 0.0f)));
            const Vector3 offset = bird->middlePosition - (perch + 0.3f * (end - perch));
            EXPECT_EQ(bird->path[0], bird->middlePosition);
            const float lateral = glm::dot(offset, across) * side / distance;
            EXPECT_GE(lateral, 0.1f - 1e-4f);
            EXPECT_LE(lateral, 0.4f + 1e-4f);
            EXPECT_NEAR(glm::length(offset - glm::dot(offset, across) * across), 0.0f, 1e-3f);
        }
        game.RunFrames(1);
    }
}

// The flight's curve starts and ends at its end points, passes through the middle one, and is walked at
// an even pace: equal shares of time cover equal lengths.
TEST(CatmullRomPathTest, PassesThroughItsPointsAtAnEvenPace) {
    const Vector3 start{0.0f, 0.0f, 0.0f}, middle{4.0f, 3.0f, 1.0f}, end{12.0f, 10.0f, -2.0f};
    const Features::Birds::CatmullRomPath path({start, middle, end}, Bird::PathResolution);
    Tests::ExpectNear(path.At(0.0f), start);
    Tests::ExpectNear(path.At(1.0f), end);
    Tests::ExpectNear(path.At(2.0f), end);
    float nearest = 1e9f;
    float length = 0.0f;
    float shortest = 1e9f, longest = 0.0f;
    constexpr int Steps = 200;
    for (int i = 1; i <= Steps; ++i) {
        const Vector3 a = path.At(static_cast<float>(i - 1) / Steps),
                      b = path.At(static_cast<float>(i) / Steps);
        nearest = std::min(nearest, glm::distance(b, middle));
        const float step = glm::distance(a, b);
        length += step;
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    EXPECT_LT(nearest, length / Steps);
    EXPECT_GT(length, glm::distance(start, middle) + glm::distance(middle, end) - 1e-3f);
    EXPECT_NEAR(shortest, longest, longest * 0.05f);
}

}  // namespace
