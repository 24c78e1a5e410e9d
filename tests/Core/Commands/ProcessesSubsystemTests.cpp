/*
 * Checks that queued processes run one at a time, in the order they were queued, even when their
 * types differ. ExecuteProcess leaves a record in the bin of the process type and an entry in a
 * common queue; the loop started by ProcessesSubsystem takes the entries in turn and has the
 * matching runner run the record. The next process starts in the frame in which the one before it
 * ends. The fake runner writes start and end with the frame number, so the journal shows both
 * order and timing. Failure, disposal and late waking must not block the queue.
 */
#include "Core/Commands/ProcessesSubsystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Commands/IProcess.h"
#include "Core/Commands/ProcessRunnerSubsystem.h"
#include "Engine/FrameDriver.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Time.h"
#include "Support/LogCapture.h"

namespace Orvane::Core {
namespace {

// Common to both runner types, so that lines from different process types can be compared in
// order.
std::vector<std::string> journal;

// Tests fill this as {{}, id, frames, fails}, where the empty braces stand for the IProcess base.
// The two process types have the same fields and differ in type alone, which is what selects the
// runner.
struct RewardProcess : IProcess {
    int id = 0;
    int frames = 1;  // frames the process waits before it ends
    bool fails = false;
};
struct MessageProcess : IProcess {
    int id = 0;
    int frames = 1;
    bool fails = false;
};

std::string Frame() {
    return " @" + std::to_string(Engine::Time::frameCount());
}

template <class T>
struct Runner : ProcessRunnerSubsystem<T> {
    explicit Runner(std::string runnerName) : name(std::move(runnerName)) {}
    // Each wait carries the token, so a cancelled process leaves at the co_await and writes no
    // "end" line. With frames = 0 it does not suspend at all. A failing process waits its frames
    // and then throws, so it too lacks an "end".
    Engine::Task<void> Run(GameContext&, T process, Engine::CancellationTokenSource& cts) override {
        const std::string label = name + " " + std::to_string(process.id);
        journal.push_back(label + " start" + Frame());
        for (int i = 0; i < process.frames; ++i)
            co_await Engine::NextFrame(cts.Token());
        if (process.fails)
            throw std::runtime_error("the window would not open");
        journal.push_back(label + " end" + Frame());
    }
    std::string name;
};

struct ProcessesSubsystemTests : ::testing::Test {
    // Declared first, so it is built before the subsystems and outlives them; their coroutines
    // wait on its frames.
    Engine::FrameDriver driver;
    GameContext context;
    ProcessesSubsystem processes;
    Runner<RewardProcess> rewards{"reward"};
    Runner<MessageProcess> messages{"message"};
    void SetUp() override { journal.clear(); }
    // Runs also after a test that has already disposed the subsystem, so Dispose must bear a
    // second call.
    void TearDown() override { processes.Dispose(); }
    void WakeAll() {
        processes.OnAwake(context);
        rewards.OnAwake(context);
        messages.OnAwake(context);
    }
};

TEST_F(ProcessesSubsystemTests, ProcessesRunOneAtATimeAcrossTypesTheNextInTheSameFrame) {
    WakeAll();
    ExecuteProcess(context, RewardProcess{{}, 1, 2, false});
    ExecuteProcess(context, MessageProcess{{}, 2, 1, false});
    // The reward waits two frames, from 1 to 3. The message starts in frame 3 itself and ends one
    // frame later, in 4.
    driver.RunFrames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"reward 1 start @1", "reward 1 end @3", "message 2 start @3",
                                                 "message 2 end @4"}));
}

TEST_F(ProcessesSubsystemTests, RecordsOfOneTypeRunInQueueOrder) {
    WakeAll();
    ExecuteProcess(context, RewardProcess{{}, 1, 1, false});
    ExecuteProcess(context, RewardProcess{{}, 2, 1, false});
    driver.RunFrames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"reward 1 start @1", "reward 1 end @2", "reward 2 start @2",
                                                 "reward 2 end @3"}));
    EXPECT_EQ(context.GetBin<RewardProcess>().elems.length, 0);
}

TEST_F(ProcessesSubsystemTests, ProcessesThatAwaitNothingAllRunInOneFrame) {
    WakeAll();
    ExecuteProcess(context, RewardProcess{{}, 1, 0, false});
    ExecuteProcess(context, MessageProcess{{}, 2, 0, false});
    ExecuteProcess(context, RewardProcess{{}, 3, 0, false});
    // With nothing to wait for, the loop goes through all three entries without giving the frame
    // back, and still switches between the runners in queue order.
    driver.RunFrame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"reward 1 start @1", "reward 1 end @1", "message 2 start @1",
                                        "message 2 end @1", "reward 3 start @1", "reward 3 end @1"}));
}

TEST_F(ProcessesSubsystemTests, ARunnerPublishesItselfUnderItsOwnType) {
    WakeAll();
    // The lookup uses the ProcessRunnerSubsystem base for the process type, not the derived
    // Runner; the loop can then find a runner without knowing its concrete class.
    EXPECT_EQ(context.Get<ProcessRunnerSubsystem<RewardProcess>>(), &rewards);
    EXPECT_EQ(context.Get<ProcessRunnerSubsystem<MessageProcess>>(), &messages);
}

TEST_F(ProcessesSubsystemTests, ARecordQueuedBeforeItsRunnerWokeStillRuns) {
    processes.OnAwake(context);
    messages.OnAwake(context);
    // No reward runner is awake yet, so the record waits through frames 1 and 2. Once the runner
    // wakes, the next frame, 3, starts it.
    ExecuteProcess(context, RewardProcess{{}, 1, 1, false});
    driver.RunFrames(2);
    EXPECT_TRUE(journal.empty());
    rewards.OnAwake(context);
    driver.RunFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"reward 1 start @3", "reward 1 end @4"}));
}

TEST_F(ProcessesSubsystemTests, RecordsQueuedBeforeTheLoopStartsRunOnceItStarts) {
    rewards.OnAwake(context);
    ExecuteProcess(context, RewardProcess{{}, 1, 0, false});
    driver.RunFrame();
    EXPECT_TRUE(journal.empty());
    // Waking starts the loop inside this call, and the waiting record runs at once: both lines
    // carry frame 1 though no further frame was run.
    processes.OnAwake(context);
    EXPECT_EQ(journal, (std::vector<std::string>{"reward 1 start @1", "reward 1 end @1"}));
}

TEST_F(ProcessesSubsystemTests, AFailedProcessIsLoggedWithItsTypeAndTheQueueGoesOn) {
    Tests::LogCapture log;
    WakeAll();
    ExecuteProcess(context, RewardProcess{{}, 1, 1, true});
    ExecuteProcess(context, MessageProcess{{}, 2, 1, false});
    // The reward throws in frame 2, after its one wait, and the message starts in that same frame,
    // just as after a normal end.
    driver.RunFrames(4);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"reward 1 start @1", "message 2 start @2", "message 2 end @3"}));
    const std::vector<std::string> errors = log.Texts(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string expected = "RewardProcess failed: the window would not open";
    // rfind with position 0 tests for a prefix. The text between this prefix and the expected
    // ending is left open.
    EXPECT_EQ(errors[0].rfind("Process ", 0), 0u) << errors[0];
    EXPECT_TRUE(errors[0].ends_with(expected)) << errors[0];
}

TEST_F(ProcessesSubsystemTests, AfterDisposeQueuedProcessesNoLongerStart) {
    Tests::LogCapture log;
    WakeAll();
    ExecuteProcess(context, RewardProcess{{}, 1, 3, false});
    driver.RunFrame();
    // The reward is in the first of its three waits here, so cancelling keeps it from ever writing
    // its "end". Cancelling is not a failure and logs no error.
    processes.Dispose();
    ExecuteProcess(context, MessageProcess{{}, 2, 0, false});
    driver.RunFrames(6);
    // The running process saw the shared source cancelled and ended; nothing started after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"reward 1 start @1"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(ProcessesSubsystemTests, EntriesOfADisposedRunnerEndAtOnceAndTheQueueGoesOn) {
    WakeAll();
    ExecuteProcess(context, MessageProcess{{}, 1, 1, false});
    ExecuteProcess(context, RewardProcess{{}, 2, 0, false});
    ExecuteProcess(context, MessageProcess{{}, 3, 0, false});
    rewards.Dispose();  // its record is dropped; its entry in the queue stays
    // Message 1 ends in frame 2. The orphaned reward entry then passes without using a frame, so
    // message 3 also starts and ends in 2.
    driver.RunFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"message 1 start @1", "message 1 end @2",
                                                 "message 3 start @2", "message 3 end @2"}));
}

TEST_F(ProcessesSubsystemTests, AnIdleLoopEndsQuietlyWhenTheFrameDriverShutsDown) {
    Tests::LogCapture log;
    {
        Engine::FrameDriver* current = Engine::FrameDriver::Current();
        ASSERT_EQ(current, &driver);
    }
    WakeAll();
    // With an empty queue the loop just waits from frame to frame, which must log nothing.
    driver.RunFrames(2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Orvane::Core
