/*
 * Checks a slow motion that pulls the global time scale down to a target, holds it there and eases
 * it back to 1. A test puts a command in the context through Core::Execute, then steps the
 * subsystem by hand with chosen frame lengths and reads Engine::Time after the frames of interest.
 * The time scale is state shared with whatever runs next, so the fixture puts it to 1 both before
 * and after a test.
 */
#include "Features/SlowMotion/SlowMotionSubsystem.h"

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Engine/Time.h"

namespace {

using namespace Orvane;
using Features::SlowMotion::StartSlowMotionCommand;

StartSlowMotionCommand Command(float enter, float scale, float hold, float exit) {
    StartSlowMotionCommand command;
    command.enterDuration = enter;
    command.targetScale = scale;
    command.duration = hold;
    command.exitDuration = exit;
    return command;
}

class SlowMotionSubsystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::SetTimeScale(1.0f);
        subsystem.OnAwake(ctx);
    }
    void TearDown() override {
        subsystem.Dispose();
        Engine::Time::SetTimeScale(1.0f);
    }

    // One frame of `unscaled` real seconds.
    void Frame(float unscaled) {
        // Only the unscaled time is filled in, because a blend timed by scaled seconds would slow
        // itself down as it took hold.
        Core::UpdateVars vars;
        vars.unscaledDt = unscaled;
        subsystem.OnUpdate(vars);
    }

    Core::GameContext ctx;
    Features::SlowMotion::SlowMotionSubsystem subsystem;
};

TEST(SlowMotionTest, AHeadshotScalesItsTimingsByDistance) {
    const StartSlowMotionCommand near = Features::SlowMotion::HeadshotSlowMotion(1.0f);
    EXPECT_FLOAT_EQ(near.enterDuration, 0.05f);
    EXPECT_FLOAT_EQ(near.targetScale, 0.02f);
    EXPECT_FLOAT_EQ(near.exitDuration, 0.6f);
    EXPECT_FLOAT_EQ(near.duration, 0.05f);
    const StartSlowMotionCommand far = Features::SlowMotion::HeadshotSlowMotion(10.0f);
    EXPECT_FLOAT_EQ(far.exitDuration, 1.0f);
    EXPECT_FLOAT_EQ(far.duration, 0.2f);
}

TEST_F(SlowMotionSubsystemTest, BlendsInOverUnscaledTimeHoldsThenEasesBackToOne) {
    Core::Execute(ctx, Command(0.1f, 0.2f, 0.1f, 0.2f));

    Frame(0.05f);  // half way in
    // Half of the 0.1 s entry has passed: 1 + (0.2 - 1) * 0.5 = 0.6.
    EXPECT_NEAR(Engine::Time::timeScale(), 0.6f, 1e-5f);
    Frame(0.05f);  // fully in
    EXPECT_NEAR(Engine::Time::timeScale(), 0.2f, 1e-5f);
    Frame(0.05f);  // holding
    Frame(0.05f);
    EXPECT_NEAR(Engine::Time::timeScale(), 0.2f, 1e-5f);
    Frame(0.1f);  // half way out
    EXPECT_NEAR(Engine::Time::timeScale(), 0.6f, 1e-5f);
    Frame(0.1f);  // out: the last active frame restores 1
    EXPECT_NEAR(Engine::Time::timeScale(), 1.0f, 1e-5f);
    // A value the blend would not produce by itself at rest, so a subsystem that kept writing 1
    // after its end would be caught.
    Engine::Time::SetTimeScale(0.5f);
    Frame(0.1f);  // inactive: left alone
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f);
}

TEST_F(SlowMotionSubsystemTest, ASecondStartDuringTheHoldRestartsTheBlendFromZero) {
    const StartSlowMotionCommand command = Command(0.1f, 0.2f, 1.0f, 0.1f);
    Core::Execute(ctx, command);
    Frame(0.1f);
    EXPECT_NEAR(Engine::Time::timeScale(), 0.2f, 1e-5f);
    Core::Execute(ctx, command);
    Frame(0.05f);
    // The blend starts again from 1, not from the 0.2 already reached: half way in gives 0.6,
    // where a blend from the current scale would stay at 0.2.
    EXPECT_FLOAT_EQ(subsystem.state.t, 0.5f);
    EXPECT_NEAR(Engine::Time::timeScale(), 0.6f, 1e-5f);
}

}  // namespace
