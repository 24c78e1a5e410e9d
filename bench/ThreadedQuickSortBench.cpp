/*
 * Times ParallelQuickSort and std::sort on the same random integers, at ten thousand and a million
 * elements. Each benchmark refills its container from one unsorted input while the timer is
 * paused, so no iteration gets data that an earlier one sorted. The parallel sort is a task, which
 * its benchmark drives to completion by running frames.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Core/Utils/ThreadedQuickSort.h"
#include "Engine/FrameDriver.h"
#include "Engine/Random.h"

using namespace Orvane::Core;

namespace {
struct Ascending {
    int Compare(int32_t a, int32_t b) const { return a < b ? -1 : (a > b ? 1 : 0); }
};

std::vector<int32_t> RandomInts(int64_t count) {
    // The fixed seed gives both benchmarks the same values for the same count, which keeps their
    // times comparable.
    Orvane::Engine::Random random(7);
    std::vector<int32_t> values(static_cast<size_t>(count));
    for (int32_t& v : values)
        v = random.Range(-1'000'000'000, 1'000'000'000);
    return values;
}
}  // namespace

// Frames are run back to back, so this is the sort's own cost plus one main-thread hop per range long
// enough to be split on the pool.
static void BM_ThreadedQuickSort(benchmark::State& state) {
    Orvane::Engine::FrameDriver driver;
    const std::vector<int32_t> input = RandomInts(state.range(0));
    List<int32_t> list;
    for (auto _ : state) {
        state.PauseTiming();
        Clear(list);
        AddArrayRange(list, input);
        state.ResumeTiming();
        Orvane::Engine::Task<void> sort = ThreadedQuickSort::ParallelQuickSort(list, Ascending{});
        while (!sort.IsCompleted())
            driver.RunFrame();
        sort.GetResult();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Real time is needed because work done on pool threads would not show in the main thread's CPU
// time.
BENCHMARK(BM_ThreadedQuickSort)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_StdSort(benchmark::State& state) {
    const std::vector<int32_t> input = RandomInts(state.range(0));
    std::vector<int32_t> values;
    for (auto _ : state) {
        state.PauseTiming();
        values = input;
        state.ResumeTiming();
        std::sort(values.begin(), values.end());
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StdSort)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
