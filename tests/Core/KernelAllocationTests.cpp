#include <gtest/gtest.h>

#include <cstdint>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/FrameLoop/FrameLoop.h"
#include "Core/Context/GameContext.h"
#include "Core/Commands/IProcess.h"
#include "Core/Commands/ProcessRunnerSubsystem.h"
#include "Core/Commands/ProcessesSubsystem.h"
#include "Engine/FrameDriver.h"
#include "Engine/Tasks/Awaiters.h"
#include "Support/AllocationCounter.h"

namespace Orvane::Core {
namespace {

struct Tick : ICommand {
    int32_t value = 0;
};
struct Tock : ICommand {
    int32_t value = 0;
};
struct Popup : IProcess {
    int32_t frames = 0;
};

int64_t commandsRun = 0;
int64_t processesEnded = 0;

template <class TC>
struct CountingRunner : CommandRunnerSubsystem<TC> {
    void Run(TC command, GameContext& ctx) override {
        ++commandsRun;
        // Every Tick asks for a Tock, which runs later in the same frame.
        if constexpr (std::is_same_v<TC, Tick>)
            Execute(ctx, Tock{{}, command.value});
    }
};

struct PopupRunner : ProcessRunnerSubsystem<Popup> {
    Engine::Task<void> Run(GameContext&, Popup popup, Engine::CancellationTokenSource& cts) override {
        for (int32_t i = 0; i < popup.frames; ++i)
            co_await Engine::NextFrame(cts.Token());
        ++processesEnded;
    }
};

struct Producer : Subsystem<>, IUpdate {
    int64_t frame = 0;
    int64_t processesQueued = 0;
    void OnUpdate(const UpdateVars&) override {
        ++frame;
        for (int32_t i = 0; i < 20; ++i)
            Execute(*gameContext, Tick{{}, i});
        if (frame % 5 == 0) {
            ExecuteProcess(*gameContext, Popup{{}, 2});
            ++processesQueued;
        }
    }
};

// A frame of the kernel in steady state: subsystems updated, commands queued and drained, processes
// queued, handed from the queue to their runner and finished. None of it may allocate, the processes'
// coroutine frames included: they come back from the task frame cache.
TEST(KernelAllocationTests, SteadyStateFramesAllocateNothing) {
    Engine::FrameDriver driver;
    GameContext context;
    FrameLoop loop;
    loop.gameContext = &context;
    Producer producer;
    producer.gameContext = &context;
    CountingRunner<Tick> ticks;
    CountingRunner<Tock> tocks;
    PopupRunner popups;
    ProcessesSubsystem processes;
    processes.OnAwake(context);
    ticks.OnAwake(context);
    tocks.OnAwake(context);
    popups.OnAwake(context);
    Add(loop.updates, static_cast<IUpdate*>(&producer));
    Add(loop.updates, static_cast<IUpdate*>(&ticks));
    Add(loop.updates, static_cast<IUpdate*>(&tocks));
    driver.AddUpdate([&loop] { loop.Update(); });

    driver.RunFrames(50);  // the queues grow to their working size
    const int64_t endedBefore = processesEnded;
    const int64_t runBefore = commandsRun;
    int64_t allocations = 0;
    {
        Tests::AllocationScope scope;
        driver.RunFrames(300);
        allocations = scope.Count();
    }
    const int64_t ended = processesEnded - endedBefore;
    EXPECT_EQ(commandsRun - runBefore, 300 * 40);
    EXPECT_GE(ended, 50);
    EXPECT_EQ(allocations, 0);
    processes.Dispose();
}

}  // namespace
}  // namespace Orvane::Core
