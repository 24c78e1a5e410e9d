/*
 * Checks the two ways a command reaches its runners: queued in the context's bin for its type
 * until a runner's OnUpdate drains it, or handed at once to the registered runners by
 * ExecuteImmediate. OnAwake ties a runner to a context and registers it; Dispose undoes that. The
 * templated Runner writes each command to a journal and then calls an optional hook, through which
 * tests queue more commands, change a command or throw. The journal therefore shows both which
 * runner acted and in what order.
 */
#include "Core/Commands/CommandRunnerSubsystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/FrameLoop/FrameLoop.h"
#include "Core/Context/GameContext.h"

namespace Orvane::Core {
namespace {

// Shared by all runners in this file so that their order can be compared; SetUp clears it before
// each test.
std::vector<std::string> journal;

struct Note : ICommand {
    int value = 0;
};
struct Echo : ICommand {
    int value = 0;
};

// Writes "<name> <value>" per command and lets a test hook in behaviour.
template <class TC>
struct Runner : CommandRunnerSubsystem<TC> {
    explicit Runner(std::string runnerName) : name(std::move(runnerName)) {}
    // The command arrives as a copy, and onRun gets a reference to that copy. The line is written
    // before the hook runs, so a command whose hook throws still appears in the journal.
    void Run(TC command, GameContext& ctx) override {
        journal.push_back(name + " " + std::to_string(command.value));
        if (onRun)
            onRun(command, ctx);
    }
    std::string name;
    std::function<void(TC&, GameContext&)> onRun;
};

struct CommandRunnerSubsystemTests : ::testing::Test {
    GameContext context;
    UpdateVars vars;
    void SetUp() override { journal.clear(); }
};

TEST_F(CommandRunnerSubsystemTests, QueuedCommandsRunInOrderInOneDrain) {
    Runner<Note> runner("note");
    runner.OnAwake(context);
    // The three forms of Execute, by context first, command first or runner, end in the same
    // queue.
    Execute(context, Note{{}, 1});
    Execute(Note{{}, 2}, context);
    Execute(runner, Note{{}, 3});
    EXPECT_TRUE(journal.empty());  // queuing is not running
    runner.OnUpdate(vars);
    EXPECT_EQ(journal, (std::vector<std::string>{"note 1", "note 2", "note 3"}));
    EXPECT_EQ(context.GetBin<Note>().elems.length, 0);
}

TEST_F(CommandRunnerSubsystemTests, ACommandQueuedDuringTheDrainRunsInTheSameDrain) {
    Runner<Note> runner("note");
    runner.OnAwake(context);
    // Command 1 queues 2 and 2 queues 3, where the condition stops the chain. Without it the drain
    // would go on finding new commands and not end.
    runner.onRun = [](Note& note, GameContext& ctx) {
        if (note.value < 3)
            Execute(ctx, Note{{}, note.value + 1});
    };
    Execute(context, Note{{}, 1});
    runner.OnUpdate(vars);
    EXPECT_EQ(journal, (std::vector<std::string>{"note 1", "note 2", "note 3"}));
    EXPECT_EQ(context.GetBin<Note>().elems.length, 0);
    // A second update with an empty queue runs nothing again.
    runner.OnUpdate(vars);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(CommandRunnerSubsystemTests, ExecuteImmediateReachesEveryRunnerInRegistrationOrder) {
    Runner<Note> first("first");
    Runner<Note> second("second");
    first.onRun = [](Note& note, GameContext&) { note.value = 99; };  // changes its own copy only
    // Woken in reverse of their declaration, so the expected order can come from registration
    // alone.
    second.OnAwake(context);
    first.OnAwake(context);
    Note note{{}, 4};
    ExecuteImmediate(context, note);
    EXPECT_EQ(journal, (std::vector<std::string>{"second 4", "first 4"}));
    EXPECT_EQ(note.value, 4);
    EXPECT_EQ(context.GetBin<Note>().elems.length, 0);  // bypasses the queue

    ExecuteImmediate(context, Echo{{}, 1});  // no runner: nothing happens
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(CommandRunnerSubsystemTests, AnImmediateRunnerErrorStopsTheRest) {
    Runner<Note> failing("failing");
    Runner<Note> after("after");
    failing.onRun = [](Note&, GameContext&) { throw std::runtime_error("no"); };
    failing.OnAwake(context);
    after.OnAwake(context);
    // Passing one runner does not limit the call to it: the command goes to the runners of its
    // type in the runner's context. Here the first one throws, so "after" is not reached.
    EXPECT_THROW(ExecuteImmediate(failing, Note{{}, 1}), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"failing 1"}));
}

TEST_F(CommandRunnerSubsystemTests, DisposeUnregistersAndEmptiesTheQueue) {
    Runner<Note> runner("note");
    runner.OnAwake(context);
    Execute(context, Note{{}, 1});
    // Drops the waiting command 1 and takes the runner off the list, so the immediate command 2
    // finds nobody.
    runner.Dispose();
    EXPECT_EQ(context.GetBin<Note>().elems.length, 0);
    ExecuteImmediate(context, Note{{}, 2});
    EXPECT_TRUE(journal.empty());
}

TEST_F(CommandRunnerSubsystemTests, AFailingRunDropsWhatRanAndKeepsTheRestForTheNextFrame) {
    Runner<Note> runner("note");
    runner.OnAwake(context);
    runner.onRun = [](Note& note, GameContext&) {
        if (note.value == 2)
            throw std::runtime_error("broken command");
    };
    for (int value = 1; value <= 4; ++value)
        Execute(context, Note{{}, value});
    // Of commands 1 to 4, the first runs and the second throws out of the update. Both leave the
    // queue, which keeps 3 and 4.
    EXPECT_THROW(runner.OnUpdate(vars), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"note 1", "note 2"}));
    EXPECT_EQ(context.GetBin<Note>().elems.length, 2);

    // Goes on with 3; the failed command 2 is not tried again.
    runner.OnUpdate(vars);
    EXPECT_EQ(journal, (std::vector<std::string>{"note 1", "note 2", "note 3", "note 4"}));
    EXPECT_EQ(context.GetBin<Note>().elems.length, 0);
}

TEST_F(CommandRunnerSubsystemTests, TwoRunnersOfOneTypeShareTheQueue) {
    Runner<Note> first("first");
    Runner<Note> second("second");
    first.OnAwake(context);
    second.OnAwake(context);
    Execute(context, Note{{}, 1});
    Execute(context, Note{{}, 2});
    // Whichever runner updates first takes the whole queue, so "first" finds it empty. This
    // differs from ExecuteImmediate, where each runner gets the command.
    second.OnUpdate(vars);
    first.OnUpdate(vars);
    EXPECT_EQ(journal, (std::vector<std::string>{"second 1", "second 2"}));
}

TEST_F(CommandRunnerSubsystemTests, TheDelayAcrossRunnersIsZeroOrOneFrameByListOrder) {
    Runner<Note> early("note");
    Runner<Echo> late("echo");
    early.OnAwake(context);
    late.OnAwake(context);
    // A note asks for an echo (its runner comes later: same frame); an echo asks for a note (its
    // runner has had its turn: next frame).
    early.onRun = [](Note& note, GameContext& ctx) {
        if (note.value == 1)
            Execute(ctx, Echo{{}, 1});
    };
    late.onRun = [](Echo& echo, GameContext& ctx) {
        if (echo.value == 1)
            Execute(ctx, Note{{}, 2});
    };
    FrameLoop loop;
    // The order of these two calls is the update order, and it decides which way a command crosses
    // in the same frame.
    Add(loop.updates, static_cast<IUpdate*>(&early));
    Add(loop.updates, static_cast<IUpdate*>(&late));

    Execute(context, Note{{}, 1});
    // Note 1 queues echo 1, which the later runner takes in this pass. Echo 1 queues note 2, but
    // the note runner has had its turn, so it waits for the next Update.
    loop.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"note 1", "echo 1"}));
    loop.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"note 1", "echo 1", "note 2"}));
}

}  // namespace
}  // namespace Orvane::Core
