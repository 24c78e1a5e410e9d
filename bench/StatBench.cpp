#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Core/Stats/Stat.h"

using namespace Orvane::Core;

namespace {

// A stat with n modifiers spread over the four kinds, as an equipped player's damage has.
struct Loaded {
    Stat stat{"Damage", 100};
    std::vector<std::unique_ptr<StatModifier>> mods;

    explicit Loaded(int64_t n) {
        for (int64_t i = 0; i < n; ++i) {
            const auto type = static_cast<StatModType>(1 + i % 3);
            mods.push_back(std::make_unique<StatModifier>("m", StatType::Damage, nullptr, type,
                                                          static_cast<int32_t>(i % 2)));
            mods.back()->SetValue(5);
            stat.AddModifier(mods.back().get());
        }
        stat.Value();
    }
};

}  // namespace

// The every-frame read of an unchanged stat.
static void BM_StatReadClean(benchmark::State& state) {
    Loaded loaded(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded.stat.Value());
}
BENCHMARK(BM_StatReadClean)->Arg(4)->Arg(16);

// A modifier changes, then the stat is read: one recalculation and its notification.
static void BM_StatChangeThenRead(benchmark::State& state) {
    Loaded loaded(state.range(0));
    double value = 0;
    for (auto _ : state) {
        loaded.mods[0]->SetValue(value += 1);
        benchmark::DoNotOptimize(loaded.stat.Value());
    }
}
BENCHMARK(BM_StatChangeThenRead)->Arg(4)->Arg(16);

// Equipping an item: adding a modifier keeps the list sorted.
static void BM_StatAddRemoveModifier(benchmark::State& state) {
    Loaded loaded(state.range(0));
    StatModifier extra("m", StatType::Damage, nullptr, StatModType::Flat);
    for (auto _ : state) {
        loaded.stat.AddModifier(&extra);
        loaded.stat.RemoveModifier(&extra);
    }
}
BENCHMARK(BM_StatAddRemoveModifier)->Arg(4)->Arg(16);
