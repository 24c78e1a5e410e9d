#include "Features/Mounts/Private/MountDriving.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Support/CombatUnits.h"

namespace {

using namespace Orvane;
namespace Driving = Features::Mounts::Driving;

// Held from a standstill the speed reaches S(1 - 0.95^n) after n frames; let go, it brakes by 2 dt a
// frame, so from half a second of frame time on it stops at once.
TEST(MountDrivingTest, SpeedEasesTowardsTheTopAndBrakesByTwiceTheFrameTime) {
    constexpr float Top = 14.0f;
    for (const int n : {1, 2, 10, 60, 200}) {
        float speed = 0.0f;
        for (int i = 0; i < n; ++i)
            speed = Driving::NextSpeed(speed, Top, true, 1.0f / 60.0f);
        EXPECT_NEAR(speed, Top * (1.0 - std::pow(0.95, n)), 1e-4) << n << " frames";
    }
    struct Release {
        float dt;
        float left;
    };
    for (const Release& r : {Release{0.1f, 8.0f}, Release{0.25f, 5.0f}, Release{0.5f, 0.0f}, Release{2.0f, 0.0f},
                             Release{0.0f, 10.0f}})
        EXPECT_FLOAT_EQ(Driving::NextSpeed(10.0f, Top, false, r.dt), r.left) << "dt " << r.dt;
}

// A hard turn of -90 degrees: -10 in the first frame, then 0.75 a - 10 each frame, closing in on -40
// and never past it.
TEST(MountDrivingTest, SteeringFollowsAQuarterOfTheWayToAWishHeldTo40Degrees) {
    float angle = Driving::NextSteering(0.0f, -90.0f);
    EXPECT_FLOAT_EQ(angle, -10.0f);
    for (int frame = 2; frame <= 120; ++frame) {
        const float next = Driving::NextSteering(angle, -90.0f);
        ASSERT_NEAR(next, 0.75f * angle - 10.0f, 1e-5f) << "frame " << frame;
        ASSERT_GE(next, -40.0f) << "frame " << frame;
        ASSERT_LE(next, angle) << "frame " << frame;
        angle = next;
    }
    EXPECT_NEAR(angle, -40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Driving::NextSteering(0.0f, 30.0f), 7.5f);
    EXPECT_FLOAT_EQ(Driving::NextSteering(0.0f, 180.0f), 10.0f);
}

// The bike's heading to the stick, signed about its up: left of forward is negative.
TEST(MountDrivingTest, TheWishIsTheSignedAngleFromTheBikesForwardToTheStick) {
    const Engine::Vector3 up{0.0f, 1.0f, 0.0f};
    const Engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    struct Case {
        Engine::Vector3 stick;
        float degrees;
    };
    for (const Case& c : {Case{{1.0f, 0.0f, 0.0f}, 90.0f}, Case{{-1.0f, 0.0f, 0.0f}, -90.0f},
                          Case{{0.0f, 0.0f, 1.0f}, 0.0f}, Case{{1.0f, 0.0f, 1.0f}, 45.0f},
                          Case{{0.0f, 0.0f, 0.0f}, 0.0f}})
        EXPECT_NEAR(Driving::SignedAngle(forward, Driving::Direction(c.stick), up), c.degrees, 1e-3f)
            << c.stick.x << " " << c.stick.z;
    EXPECT_EQ(Driving::Direction({0.0f, 0.0f, 9e-6f}), Engine::Vector3{0.0f});
}

// A triangle wave of 0.8 s while slow, twice as fast once the bike goes faster than 1.
TEST(MountDrivingTest, TheExhaustPulsesTwiceAsFastWhileMoving) {
    struct Case {
        float time;
        float speed;
        float pulse;
    };
    for (const Case& c : {Case{0.0f, 0.0f, 0.0f}, Case{0.2f, 0.0f, 0.5f}, Case{0.4f, 1.0f, 1.0f},
                          Case{0.6f, 0.0f, 0.5f}, Case{0.8f, 0.0f, 0.0f}, Case{0.2f, 1.5f, 1.0f},
                          Case{0.4f, 5.0f, 0.0f}, Case{0.3f, 5.0f, 0.5f}})
        EXPECT_NEAR(Driving::ExhaustPulse(c.time, c.speed), c.pulse, 1e-5f) << c.time << " s at " << c.speed;
}

TEST(MountDrivingTest, OnlyAPositionOfNothingCountsAsNeverLeft) {
    EXPECT_TRUE(Driving::IsUnset({0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Driving::IsUnset({1e-6f, 0.0f, -1e-6f}));
    EXPECT_FALSE(Driving::IsUnset({0.001f, 0.0f, 0.0f}));
    EXPECT_FALSE(Driving::IsUnset({0.0f, -2.0f, 0.0f}));
}

class MountCollisionTest : public Tests::CombatTest {};

// A run-into counts only for a unit that is not stunned, lives, is not the player, hit faster than 1.
TEST_F(MountCollisionTest, OnlyALiveUnstunnedEnemyHitFasterThanOneCounts) {
    Tests::StatSheet sheet;
    Features::Enemies::EnemyCore* enemy = Enemy(sheet, 50.0);
    struct Case {
        const char* what;
        float stun;
        double health;
        bool player;
        float speed;
        bool counts;
    };
    for (const Case& c : {Case{"a live enemy at speed", 0.0f, 50.0, false, 5.0f, true},
                          Case{"just faster than 1", 0.0f, 50.0, false, 1.001f, true},
                          Case{"at 1", 0.0f, 50.0, false, 1.0f, false},
                          Case{"standing", 0.0f, 50.0, false, 0.0f, false},
                          Case{"stunned", 0.2f, 50.0, false, 5.0f, false},
                          Case{"dead", 0.0f, 0.0, false, 5.0f, false},
                          Case{"the rider", 0.0f, 50.0, true, 5.0f, false}}) {
        Features::Character::UnitCore* target = enemy;
        if (c.player)
            target = character;
        target->stunRecoverDuration = c.stun;
        target->Health(c.health);
        EXPECT_EQ(Driving::Counts(target, c.speed), c.counts) << c.what;
    }
    EXPECT_FALSE(Driving::Counts(nullptr, 5.0f));
}

}  // namespace
