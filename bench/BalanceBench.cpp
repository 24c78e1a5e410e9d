#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "Core/Pools/ListPool.h"
#include "Features/EliteTraining/EliteTrainingBalance.h"
#include "Features/FreshBusiness/FreshBusinessBalance.h"
#include "Features/Items/GeometricSeries.h"
#include "Support/AllocationCounter.h"

using namespace Orvane;
using namespace Orvane::Features;
using Orvane::Core::StatType;

namespace {

// The curves the city economy asks for most: a coffee line of wood, an advanced training tier (M10 of the
// shipped timeline over 12, 500 levels) and the Woodmill's capacity line.
constexpr double Curves[3][3] = {{15000, 12, 50}, {1207709.0 / 12, 15, 500}, {1800, 11, 50}};

void Release(std::unique_ptr<GameResources::CostList> cost) {
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
}

void ReportAllocations(benchmark::State& state, const Tests::AllocationScope& allocations) {
    state.counters["allocations per call"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
}

}  // namespace

// One Newton solve, as every price paid before the memo.
static void BM_FindQCold(benchmark::State& state) {
    const double* curve = Curves[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(Items::FindQ(curve[0], curve[1], static_cast<int32_t>(curve[2]), 1e-7, 100));
}
BENCHMARK(BM_FindQCold)->DenseRange(0, 2);

// The same ratio once remembered.
static void BM_FindQMemoised(benchmark::State& state) {
    const double* curve = Curves[state.range(0)];
    Items::FindQMemo memo;
    memo.Solve(curve[0], curve[1], static_cast<int32_t>(curve[2]));
    Tests::AllocationScope allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(memo.Solve(curve[0], curve[1], static_cast<int32_t>(curve[2])));
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_FindQMemoised)->DenseRange(0, 2);

// A coffee upgrade's price list, level by level, after the first round.
static void BM_CoffeeGetCost(benchmark::State& state) {
    const EliteTraining::EliteTrainingBalance balance;
    Release(balance.GetCost("Wood", StatType::Damage, 0));
    int32_t level = 0;
    Tests::AllocationScope allocations;
    for (auto _ : state) {
        Release(balance.GetCost("Wood", StatType::Damage, level));
        level = (level + 1) % 50;
    }
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_CoffeeGetCost);

// A production line's price list, level by level, after the first round.
static void BM_BusinessGetUpgradeCost(benchmark::State& state) {
    FreshBusiness::FreshBusinessBalance balance;
    balance.gps.fill(10);
    Release(balance.GetUpgradeCost("Woodmill", "Wood", StatType::Capacity, 0, 50));
    int32_t level = 0;
    Tests::AllocationScope allocations;
    for (auto _ : state) {
        Release(balance.GetUpgradeCost("Woodmill", "Wood", StatType::Capacity, level, 50));
        level = (level + 1) % 50;
    }
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_BusinessGetUpgradeCost);
