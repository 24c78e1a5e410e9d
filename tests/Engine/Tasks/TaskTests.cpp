/*
 * Pins down how Task behaves as a coroutine's handle: it starts at once, resumes with the frames,
 * and hands its result or exception to a single awaiter. Much of it concerns failures that nobody
 * awaits. These go to a process-wide handler when the task is dropped, which FailureRecorder
 * replaces for a test to collect the messages. Small coroutines that wait a given number of frames
 * and then return or throw provide the cases.
 */
#include "Engine/Tasks/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/FrameDriver.h"
#include "Engine/Tasks/Awaiters.h"
#include "Support/LogCapture.h"

using namespace Orvane::Engine;

namespace {

// Collects what reaches the unobserved-failure handler for the life of a test.
class FailureRecorder {
public:
    // The installed handler holds `this`, so the recorder must stay in place until its destructor
    // restores the previous handler. Tests declare it first so that it is destroyed last and still
    // hears tasks dropped at the end of the test.
    FailureRecorder() {
        previous_ = SetUnobservedFailureHandler([this](std::exception_ptr error) {
            try {
                // An exception_ptr can't be inspected directly; rethrowing is the way to reach its
                // message.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                messages.emplace_back(e.what());
            }
        });
    }
    ~FailureRecorder() { SetUnobservedFailureHandler(std::move(previous_)); }
    std::vector<std::string> messages;

private:
    UnobservedFailureHandler previous_;
};

// With 0 frames it never suspends and the task is complete when the call returns.
Task<int> FramesThenValue(int frames, int value) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    co_return value;
}

// The throw is stored in the task even with 0 frames, so the call itself does not throw.
Task<void> FramesThenThrow(int frames, std::string message) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    throw std::runtime_error(message);
}

TEST(Task, StartsAtOnceAndRunsToItsFirstSuspension) {
    FrameDriver driver;
    std::vector<std::string> trace;
    auto body = [&]() -> Task<void> {
        trace.push_back("started");
        co_await NextFrame();
        trace.push_back("resumed");
    };
    Task<void> task = body();
    EXPECT_EQ(trace, std::vector<std::string>{"started"});
    EXPECT_FALSE(task.IsCompleted());
    driver.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"started", "resumed"}));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
}

TEST(Task, ResultsMoveOutToTheAwaiter) {
    FrameDriver driver;
    // unique_ptr can't be copied, so this compiles only if the result is moved all the way to the
    // awaiter.
    auto produce = []() -> Task<std::unique_ptr<std::string>> {
        co_await NextFrame();
        co_return std::make_unique<std::string>("loot");
    };
    std::string received;
    auto consume = [&]() -> Task<size_t> {
        std::unique_ptr<std::string> value = co_await produce();
        received = *value;
        co_return value->size();
    };
    Task<size_t> task = consume();
    EXPECT_THROW(task.GetResult(), std::logic_error);  // not completed yet
    driver.RunFrame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(received, "loot");
    EXPECT_EQ(task.GetResult(), 4u);
}

TEST(Task, AwaitingACompletedTaskDoesNotSuspend) {
    FrameDriver driver;
    Task<int> done = FramesThenValue(0, 7);
    EXPECT_TRUE(done.IsCompleted());
    // No frame is run in this test, so the awaiter can only finish if `co_await` goes straight on:
    // 7 + 1 = 8.
    auto awaiter = [&]() -> Task<int> { co_return co_await done + 1; };
    Task<int> task = awaiter();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 8);
}

TEST(Task, FailuresPropagateToTheAwaiterAndAreNotReportedAsUnobserved) {
    FailureRecorder failures;
    FrameDriver driver;
    std::string caught;
    auto awaiter = [&]() -> Task<void> {
        try {
            co_await FramesThenThrow(2, "enemy spawn failed");
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    Task<void> task = awaiter();
    driver.RunFrames(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(caught, "enemy spawn failed");
    // Being awaited counts as observed, so the handler must stay silent.
    EXPECT_TRUE(failures.messages.empty());

    Task<void> failed = FramesThenThrow(0, "sync failure");
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
}

TEST(Task, ADroppedSuspendedTaskRunsOnAndItsFailureIsReportedOnce) {
    FailureRecorder failures;
    FrameDriver driver;
    bool ranToTheEnd = false;
    auto body = [&]() -> Task<void> {
        co_await NextFrame();
        ranToTheEnd = true;
    };
    {
        Forget(body());
        Forget(FramesThenThrow(1, "forgotten"));
        // Destroyed while still suspended at the end of this block. That neither stops the
        // coroutine nor hides its failure, which comes in frame 2, after "forgotten" in frame 1.
        // The two spare frames would expose a second report.
        Task<void> dropped = FramesThenThrow(2, "dropped");
    }
    driver.RunFrames(4);
    EXPECT_TRUE(ranToTheEnd);
    EXPECT_EQ(failures.messages, (std::vector<std::string>{"forgotten", "dropped"}));
}

TEST(Task, ACompletedFailureDroppedUnawaitedIsReportedOnce) {
    FailureRecorder failures;
    FrameDriver driver;
    Task<void> failed = FramesThenThrow(1, "late drop");
    driver.RunFrames(3);
    EXPECT_TRUE(failures.messages.empty());
    // While the handle exists, someone could still ask for the result, so nothing was reported.
    // Overwriting it gives up the last chance, and the report comes right here.
    failed = Task<void>();
    EXPECT_EQ(failures.messages, std::vector<std::string>{"late drop"});
}

TEST(Task, CancellationsAreNotReportedAsFailures) {
    FailureRecorder failures;
    FrameDriver driver;
    CancellationTokenSource source;
    auto body = [](CancellationToken token) -> Task<void> {
        for (;;)
            co_await NextFrame(token);
    };
    // Nobody observes this task, so its OperationCanceledException would reach the handler if it
    // were treated like other errors.
    Forget(body(source.Token()));
    driver.RunFrame();
    source.Cancel();
    driver.RunFrame();
    EXPECT_EQ(driver.PendingWaitCount(), 0u);
    EXPECT_TRUE(failures.messages.empty());
}

TEST(Task, TheDefaultHandlerLogsAnUnobservedFailureOnceAsAnError) {
    Orvane::Tests::LogCapture log;
    FrameDriver driver;
    // No FailureRecorder here, so the default handler is in place and writes to the log.
    Forget(FramesThenThrow(1, "save slot missing"));
    driver.RunFrames(3);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Unobserved task failure: save slot missing"});
}

TEST(Task, CanBeAwaitedOnlyOnce) {
    FrameDriver driver;
    Task<int> shared = FramesThenValue(1, 3);
    auto awaiter = [&]() -> Task<int> { co_return co_await shared; };
    Task<int> first = awaiter();
    // The second await is refused at once and ends its own task with the error; the first stays
    // registered and still gets the 3.
    Task<int> second = awaiter();
    EXPECT_THROW(second.GetResult(), std::logic_error);
    driver.RunFrame();
    EXPECT_EQ(first.GetResult(), 3);
}

}  // namespace
