/*
 * Steps a frame driver by hand and checks what runs in a frame, in which order and with which time
 * values. Callbacks and coroutine tasks append to local traces or bump local counters, which are
 * compared once the frames have run. The driver works together with the global Time state, so
 * tests create the driver first and then set the time scale or the physics step. Only one driver
 * may exist at a time, and destroying it cancels the waits still pending on it.
 */
#include "Engine/FrameDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Tasks/Tasks.h"
#include "Engine/Time.h"
#include "Support/AllocationCounter.h"
#include "Support/LogCapture.h"

using namespace Orvane::Engine;

namespace {

// Runs up to its first wait when called and is then resumed once per frame, so with frames = 2 it
// finishes during the second frame. It keeps a reference to trace, which must outlive the task.
Task<void> RecordEachFrame(std::vector<std::string>& trace, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        trace.push_back("task");
    }
}

TEST(FrameDriver, RunsPhysicsThenUpdatesInOrderThenTasksThenEndOfFrame) {
    FrameDriver driver;
    // 0.25 and 0.125 are exact in binary, so two half steps add up to exactly one step with no
    // rounding error.
    Time::Mutable().fixedDeltaTime = 0.25f;
    std::vector<std::string> trace;
    driver.AddPhysicsStep([&] { trace.push_back("physics"); });
    driver.AddUpdate([&] { trace.push_back("a"); });
    driver.AddUpdate([&] { trace.push_back("b"); });
    driver.AddEndOfFrame([&] { trace.push_back("end"); });
    // Added after the end-of-frame callback but still runs before it: the phase decides first, and
    // the order of adding counts only within a phase.
    driver.AddUpdate([&] { trace.push_back("c"); });
    Task<void> task = RecordEachFrame(trace, 2);

    driver.RunFrame(0.125f);  // half a physics step: none yet
    // 0.125 + 0.125 reaches the 0.25 step, so physics runs once, ahead of this frame's updates.
    driver.RunFrame(0.125f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "task", "end", "physics", "a", "b", "c", "task",
                                               "end"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(FrameDriver, CallbacksAddedDuringAPassRunInItAndRemovedOnesStop) {
    FrameDriver driver;
    std::vector<std::string> trace;
    // Filled in only after the first callback is registered. That callback captures it by
    // reference and so sees the real id when it runs.
    CallbackId second = 0;
    bool added = false;
    driver.AddUpdate([&] {
        trace.push_back("first");
        // Without this guard every frame would add one more callback.
        if (!added) {
            added = true;
            driver.AddUpdate([&] { trace.push_back("added"); });
        }
        // Takes out a callback that this pass has not reached yet, so "second" never runs. In the
        // second frame the id is already gone and the call changes nothing.
        driver.Updates().Remove(second);
    });
    second = driver.AddUpdate([&] { trace.push_back("second"); });
    driver.RunFrame();
    driver.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "added", "first", "added"}));
    EXPECT_EQ(driver.Updates().Count(), 2u);
    EXPECT_FALSE(driver.Updates().Remove(second));
}

TEST(FrameDriver, ACallbackRemovingItselfRunsToItsEnd) {
    FrameDriver driver;
    int runs = 0;
    CallbackId self = 0;
    std::string captured = "kept alive while running";
    // The string is captured by copy and lives inside the callback object. Reading it after the
    // removal shows that the object is not destroyed while it is still running.
    self = driver.AddUpdate([&, captured] {
        driver.Updates().Remove(self);
        ++runs;
        EXPECT_EQ(captured, "kept alive while running");
    });
    driver.RunFrames(3);
    EXPECT_EQ(runs, 1);
}

TEST(FrameDriver, AFailingCallbackIsLoggedAndTheNextOnesStillRun) {
    Orvane::Tests::LogCapture log;
    FrameDriver driver;
    int after = 0;
    // Throws in both frames: a failing callback stays registered, which is why the message is
    // expected twice.
    driver.AddUpdate([] { throw std::runtime_error("boom"); });
    driver.AddUpdate([&] { ++after; });
    driver.RunFrames(2);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Unhandled error in a frame callback: boom",
                                        "Unhandled error in a frame callback: boom"}));
}

TEST(FrameDriver, FillsTheTimeState) {
    FrameDriver driver;
    // At half speed, frames of 0.25 and 0.5 s advance scaled time by 0.125 + 0.25 = 0.375 s, while
    // unscaled time reaches 0.75 s.
    Time::SetTimeScale(0.5f);
    driver.RunFrame(0.25f);
    driver.RunFrame(0.5f);
    const TimeState& time = Time::Current();
    EXPECT_EQ(time.frameCount, 2);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime, 0.5f);
    EXPECT_FLOAT_EQ(time.deltaTime, 0.25f);
    EXPECT_DOUBLE_EQ(time.time, 0.375);
    EXPECT_DOUBLE_EQ(time.unscaledTime, 0.75);
    // Without real-time mode this is the sum of the deltas passed in, not a reading of a clock.
    EXPECT_DOUBLE_EQ(time.realtimeSinceStartup, 0.75);
    EXPECT_THROW(driver.RunFrame(-1.0f), std::invalid_argument);
}

TEST(FrameDriver, PhysicsStepsFollowScaledTimeAndCatchUpAtMostAThirdOfASecond) {
    FrameDriver driver;
    Time::Mutable().fixedDeltaTime = 0.25f;
    int steps = 0;
    driver.AddPhysicsStep([&] { ++steps; });
    Time::SetTimeScale(0.5f);
    driver.RunFrames(0);
    for (int i = 0; i < 4; ++i)
        driver.RunFrame(0.25f);  // 0.5 s of scaled time
    EXPECT_EQ(steps, 2);

    Time::SetTimeScale(1.0f);
    Time::Mutable().fixedDeltaTime = 0.02f;
    steps = 0;
    // The frame counts for at most a third of a second: 0.333 / 0.02 gives 16 whole steps, where
    // the full 10 s would give 500.
    driver.RunFrame(10.0f);
    EXPECT_EQ(steps, 16);
}

TEST(FrameDriver, RealTimeFramesAreMeasuredOnTheMonotonicClock) {
    ManualMonotonicClock clock;
    // Set before the driver exists, and cleared at the end because the clock is a local object
    // that would otherwise be left behind as a dangling pointer.
    Clock::SetMonotonic(&clock);
    FrameDriver driver;
    driver.SetRealTime(true);
    std::vector<float> deltas;
    driver.AddUpdate([&] {
        deltas.push_back(Time::unscaledDeltaTime());
        clock.AdvanceSeconds(0.05);  // a slow frame: the loop does not sleep after it
    });
    int frames = 0;
    // The condition is asked before each frame and is true for 0, 1 and 2, so three frames run.
    driver.RunWhile([&] { return frames++ < 3; });
    ASSERT_EQ(deltas.size(), 3u);
    // The first frame has no earlier one to measure from and gets a nominal sixtieth of a second.
    EXPECT_FLOAT_EQ(deltas[0], 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(deltas[1], 0.05f);
    EXPECT_FLOAT_EQ(deltas[2], 0.05f);
    // Only the two measured gaps of 0.05 s count. The nominal first delta is left out, and the
    // advance made in the third frame has not been measured yet.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.1, 1e-9);
    Clock::SetMonotonic(nullptr);
}

// Can end only through an exception thrown out of the wait, which is what cancellation does.
Task<void> WaitForever() {
    for (;;)
        co_await NextFrame();
}

TEST(FrameDriver, DestructionEndsPendingWaitsWithCancellation) {
    // Held by pointer so that the driver can be destroyed while the kept task is still there to be
    // examined.
    auto driver = std::make_unique<FrameDriver>();
    Task<void> kept = WaitForever();
    // Nobody holds this task any more, yet its wait still counts as pending and has to be ended
    // too.
    Forget(WaitForever());
    driver->RunFrames(2);
    EXPECT_EQ(driver->PendingWaitCount(), 2u);
    driver.reset();
    ASSERT_TRUE(kept.IsCompleted());
    EXPECT_THROW(kept.GetResult(), OperationCanceledException);
}

TEST(FrameDriver, OnlyOneDriverAtATime) {
    FrameDriver driver;
    EXPECT_EQ(FrameDriver::Current(), &driver);
    EXPECT_THROW(FrameDriver(), std::logic_error);
}

Task<void> LoopOnFrames(int64_t& resumes) {
    for (;;) {
        co_await NextFrame();
        ++resumes;
    }
}

Task<void> LoopOnCancellableFrames(int64_t& resumes, CancellationToken token) {
    for (;;) {
        co_await NextFrame(token);
        ++resumes;
    }
}

Task<void> LoopOnDelays(int64_t& resumes, double seconds) {
    for (;;) {
        co_await Delay(seconds);
        co_await DelayUnscaled(seconds);
        ++resumes;
    }
}

Task<void> LoopOnCondition(int64_t& resumes) {
    for (;;) {
        co_await WaitUntil([] { return Time::frameCount() % 3 == 0; });
        // Moves past the frame whose count matched. Otherwise the condition, still true, could be
        // met again within the same frame.
        co_await NextFrame();
        ++resumes;
    }
}

TEST(FrameDriver, TheSteadyStateLoopAllocatesNothing) {
    FrameDriver driver;
    Time::Mutable().fixedDeltaTime = 0.02f;
    CancellationTokenSource source;
    int64_t updates = 0, physics = 0, frames = 0, cancellable = 0, delays = 0, conditions = 0;
    driver.AddUpdate([&] { ++updates; });
    driver.AddPhysicsStep([&] { ++physics; });
    driver.AddEndOfFrame([&] {});
    std::vector<Task<void>> tasks;
    for (int i = 0; i < 4; ++i)
        tasks.push_back(LoopOnFrames(frames));
    tasks.push_back(LoopOnCancellableFrames(cancellable, source.Token()));
    tasks.push_back(LoopOnDelays(delays, 0.05));
    tasks.push_back(LoopOnDelays(delays, 0.0));
    tasks.push_back(LoopOnCondition(conditions));
    driver.RunFrames(10);  // warm-up

    const int64_t framesBefore = frames, delaysBefore = delays, conditionsBefore = conditions;
    int64_t allocations = 0;
    {
        // The count is read inside the scope and checked after it, so the test macros' own
        // allocations are not included.
        Orvane::Tests::AllocationScope scope;
        driver.RunFrames(300);
        allocations = scope.Count();
    }
    EXPECT_EQ(allocations, 0);
    // Each of the four loops resumes exactly once per frame, which makes 1200.
    EXPECT_EQ(frames - framesBefore, 4 * 300);
    EXPECT_GT(delays, delaysBefore);
    EXPECT_GT(conditions, conditionsBefore);
    // This counter was not reset after the warm-up: 10 + 300 frames.
    EXPECT_EQ(updates, 310);
    EXPECT_GT(physics, 0);
}

}  // namespace
