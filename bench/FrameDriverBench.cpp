/*
 * Times the frame driver with coroutine tasks. One benchmark parks endless loops on the driver,
 * then measures single frames while they wait and resume. The other measures creating and dropping
 * a task that is already complete. In both, the driver is created before the tasks and outlives
 * them.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/FrameDriver.h"
#include "Engine/Tasks/Tasks.h"

using namespace Orvane::Engine;

namespace {

Task<void> FrameLoop() {
    for (;;)
        co_await NextFrame();
}

Task<void> DelayLoop(double seconds) {
    for (;;)
        co_await Delay(seconds);
}

// One frame with a crowd of waiting tasks: half yield every frame, half sit on delays.
void BM_FrameWithWaitingTasks(benchmark::State& state) {
    FrameDriver driver;
    std::vector<Task<void>> tasks;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count / 2; ++i)
        tasks.push_back(FrameLoop());
    // Delays run from 0 to 0.95 s in steps of 0.05, so wake-ups spread over many frames.
    for (int i = 0; i < count / 2; ++i)
        tasks.push_back(DelayLoop(0.05 * (i % 20)));
    for (auto _ : state)
        driver.RunFrame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithWaitingTasks)->Arg(100)->Arg(1000)->Arg(10000);

void BM_EagerTaskCreateAndComplete(benchmark::State& state) {
    FrameDriver driver;
    for (auto _ : state) {
        Task<void> task = CompletedTask();
        benchmark::DoNotOptimize(task.IsCompleted());
    }
}
BENCHMARK(BM_EagerTaskCreateAndComplete);

}  // namespace
