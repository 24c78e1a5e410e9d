/*
 * Covers the things a coroutine can await: delays on three clocks, the next frame, a condition,
 * and switches between the main thread and the pool. FrameDriver supplies the frames, and the
 * tests compare frame numbers to find out exactly when a wait ended. Errors and cancellations
 * surface through the task's GetResult, not out of RunFrame. Waits tied to frames belong to the
 * main thread; a worker has to switch back before it starts one.
 */
#include "Engine/Tasks/Awaiters.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "Engine/FrameDriver.h"
#include "Engine/MainThread.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/ThreadPool.h"
#include "Engine/Time.h"

using namespace Orvane::Engine;

namespace {

enum class Kind { Scaled, Unscaled, Realtime };

// Gives the three kinds of delay one signature for the table below. `endFrame` is written after
// the wait through a reference, so the caller's variable must outlive the task.
Task<void> Wait(Kind kind, double seconds, int64_t& endFrame) {
    switch (kind) {
        case Kind::Scaled:
            co_await Delay(seconds);
            break;
        case Kind::Unscaled:
            co_await DelayUnscaled(seconds);
            break;
        case Kind::Realtime:
            co_await DelayRealtime(seconds);
            break;
    }
    endFrame = Time::frameCount();
}

TEST(Delay, EndsInTheFirstFrameThatReachesItsTime) {
    struct Case {
        Kind kind;
        float timeScale;
        double seconds;
        int64_t frames;  // at 0.25 s per frame
    };
    // The frames follow from the step of 0.25 s. At half scale a scaled second grows by 0.125 s
    // per frame and takes 8 frames, while the unscaled and realtime clocks still take 4. 0.3 s is
    // not reached at 0.25 but at 0.5, so 2 frames. Zero and negative times still wait for one
    // frame, even with time stopped.
    for (const Case& c : {Case{Kind::Scaled, 1.0f, 1.0, 4}, Case{Kind::Scaled, 0.5f, 1.0, 8},
                          Case{Kind::Unscaled, 0.5f, 1.0, 4}, Case{Kind::Realtime, 0.5f, 1.0, 4},
                          Case{Kind::Scaled, 1.0f, 0.3, 2}, Case{Kind::Scaled, 1.0f, 0.0, 1},
                          Case{Kind::Unscaled, 0.0f, -2.0, 1}}) {
        FrameDriver driver;
        // Time is shared by the whole process; the reset makes the frame count start at 0 for each
        // case.
        Time::Mutable() = TimeState{};
        Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < 3; ++i)
            driver.RunFrame(0.25f);  // the wait starts between frames 3 and 4
        int64_t endFrame = -1;
        Task<void> task = Wait(c.kind, c.seconds, endFrame);
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i)
            driver.RunFrame(0.25f);
        EXPECT_EQ(endFrame - 3, c.frames)
            << "kind " << static_cast<int>(c.kind) << ", scale " << c.timeScale << ", seconds " << c.seconds;
    }
    FrameDriver driver;
    // The call itself throws; nothing is awaited here.
    EXPECT_THROW(Delay(std::nan("")), std::invalid_argument);
}

TEST(NextFrame, AWaitBegunInAnUpdateEndsInTheNextFrame) {
    FrameDriver driver;
    int64_t resumedIn = 0;
    auto body = [&]() -> Task<void> {
        co_await NextFrame();
        resumedIn = Time::frameCount();
    };
    Task<void> task;
    // The wait begins inside frame 2's update. It must not be satisfied by the rest of that same
    // frame, so it resumes in frame 3.
    driver.AddUpdate([&] {
        if (Time::frameCount() == 2)
            task = body();
    });
    driver.RunFrames(4);
    EXPECT_EQ(resumedIn, 3);
}

TEST(Cancellation, EndsANextFrameWaitAndADelayWithOperationCanceled) {
    FrameDriver driver;
    CancellationTokenSource source;
    // The loop has no exit of its own, so cancellation alone can end it. The token is a by-value
    // parameter and therefore lives in the coroutine's frame.
    auto frames = [](CancellationToken token) -> Task<void> {
        for (;;)
            co_await NextFrame(token);
    };
    auto delay = [](CancellationToken token) -> Task<void> { co_await Delay(100.0, token); };
    Task<void> waitingFrames = frames(source.Token());
    Task<void> waitingDelay = delay(source.Token());
    driver.RunFrames(3);
    EXPECT_FALSE(waitingFrames.IsCompleted());
    EXPECT_FALSE(waitingDelay.IsCompleted());

    source.Cancel();
    EXPECT_FALSE(waitingFrames.IsCompleted());  // observed in the next task pass
    driver.RunFrame();
    EXPECT_THROW(waitingFrames.GetResult(), OperationCanceledException);
    EXPECT_THROW(waitingDelay.GetResult(), OperationCanceledException);
    // Cancelled waits are also taken off the driver's list, including the delay that had nearly
    // 100 seconds left.
    EXPECT_EQ(driver.PendingWaitCount(), 0u);

    // A token cancelled before the await ends it without waiting for a frame.
    Task<void> late = delay(source.Token());
    EXPECT_THROW(late.GetResult(), OperationCanceledException);
}

TEST(Cancellation, SourcesAndTokens) {
    // The None token has no source behind it, so it can never become cancelled.
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
    EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    CancellationToken copy = token;
    EXPECT_TRUE(copy.CanBeCanceled());
    source.Cancel();
    EXPECT_TRUE(copy.IsCancellationRequested());
    EXPECT_THROW(copy.ThrowIfCancellationRequested(), OperationCanceledException);
    source.Dispose();
    EXPECT_TRUE(token.IsCancellationRequested());  // tokens stay readable after the source is disposed
    EXPECT_TRUE(source.IsCancellationRequested());
    // After Dispose the source refuses to cancel or hand out tokens, but its state can still be
    // read.
    EXPECT_THROW(source.Cancel(), ObjectDisposedException);
    EXPECT_THROW((void)source.Token(), ObjectDisposedException);
}

// The count shows the rhythm: one poll when the wait starts, then one per frame, so 1 + 3 = 4
// after three frames. The fourth frame sees the open condition and resumes the body in that same
// frame.
TEST(WaitUntil, PollsOncePerFrameUntilTheConditionHolds) {
    FrameDriver driver;
    int polls = 0;
    bool open = false;
    int64_t resumedIn = 0;
    auto body = [&]() -> Task<void> {
        co_await WaitUntil([&] {
            ++polls;
            return open;
        });
        resumedIn = Time::frameCount();
    };
    Task<void> task = body();
    EXPECT_EQ(polls, 1);  // checked at once
    driver.RunFrames(3);
    EXPECT_EQ(polls, 4);
    open = true;
    driver.RunFrame();
    EXPECT_EQ(resumedIn, 4);
    EXPECT_TRUE(task.IsCompleted());

    polls = 0;
    Task<void> already = body();  // the condition holds: no suspension
    EXPECT_TRUE(already.IsCompleted());
    EXPECT_EQ(polls, 1);
}

// The condition runs inside the driver's frame, yet its exception goes to the coroutine that
// awaits it and ends up in the task.
TEST(WaitUntil, AFailingConditionEndsTheWaitWithItsError) {
    FrameDriver driver;
    auto body = []() -> Task<void> {
        co_await WaitUntil([] {
            if (Time::frameCount() == 2)
                throw std::runtime_error("no character");
            return false;
        });
    };
    Task<void> task = body();
    driver.RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
}

TEST(ThreadSwitch, RunsOnAWorkerAndComesBackToTheMainThreadInATaskPass) {
    FrameDriver driver;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id workerThread;
    // Starts as true, the opposite of what is expected, so the check fails if the worker never
    // writes it.
    bool workerSawMain = true;
    bool backOnMain = false;
    bool insideAFrame = false;
    bool inFrame = false;
    // Set by the update callback and cleared at the end of the frame. Reading it as true after the
    // switch shows that the coroutine resumed between those two points.
    driver.AddUpdate([&] { inFrame = true; });
    driver.AddEndOfFrame([&] { inFrame = false; });
    auto body = [&]() -> Task<int> {
        co_await SwitchToThreadPool();
        workerThread = std::this_thread::get_id();
        workerSawMain = IsMainThread();
        co_await SwitchToMainThread();
        backOnMain = std::this_thread::get_id() == mainThread && IsMainThread();
        insideAFrame = inFrame;
        co_await SwitchToMainThread();  // already there: goes straight on
        co_return 5;
    };
    Task<int> task = body();
    // The worker needs real time, hence the short sleeps; the limit keeps a lost switch from
    // hanging the test.
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
        driver.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 5);
    EXPECT_NE(workerThread, mainThread);
    EXPECT_FALSE(workerSawMain);
    EXPECT_TRUE(backOnMain);
    EXPECT_TRUE(insideAFrame);
}

TEST(ThreadSwitch, FrameWaitsOffTheMainThreadAreRefused) {
    FrameDriver driver;
    auto body = []() -> Task<void> {
        co_await SwitchToThreadPool();
        co_await NextFrame();
    };
    Task<void> task = body();
    // No frame is needed: the refused wait ends the task on the worker, and an idle pool means
    // that has happened.
    driver.Pool().WaitIdle();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), std::logic_error);
}

}  // namespace
