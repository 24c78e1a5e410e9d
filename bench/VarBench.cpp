#include <benchmark/benchmark.h>

#include "Core/Context/Var.h"

using namespace Orvane::Core;

// A write that notifies a few subscribers, as a model value shown in a window does.
static void BM_VarWriteNotifies(benchmark::State& state) {
    Var<int> var;
    int sum = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        var.Subscribe([&sum](const int&, const int& v) { sum += v; });
    int value = 0;
    for (auto _ : state) {
        var.Value(++value);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_VarWriteNotifies)->Arg(1)->Arg(4)->Arg(16);
