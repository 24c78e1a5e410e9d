#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/FrameLoop/FrameLoop.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"

using namespace Orvane::Core;

namespace {

constexpr int32_t kCommandTypes = 10;
constexpr int32_t kSubsystems = 50;
constexpr int32_t kCommandsPerFrame = 1000;

int64_t sink = 0;

// Ten distinct command types, each with a small payload like most of the game's commands.
template <int N>
struct BenchCommand : ICommand {
    int32_t value = 0;
    int32_t key = 0;
};

template <int N>
struct BenchRunner final : CommandRunnerSubsystem<BenchCommand<N>> {
    void Run(BenchCommand<N> command, GameContext&) override { sink += command.value ^ command.key; }
};

// A subsystem that does a trivial per-frame step, as timers and world bars do.
struct PlainSubsystem final : Subsystem<>, IUpdate {
    void OnUpdate(const UpdateVars& vars) override { sink += vars.totalSeconds & 1; }
};

// The 50 subsystems of a frame: the 10 runners first, then 40 plain ones.
struct Frame {
    GameContext context;
    FrameLoop loop;
    std::vector<std::unique_ptr<Subsystem<>>> owned;

    Frame() {
        AddRunners(std::make_integer_sequence<int, kCommandTypes>{});
        for (int32_t i = kCommandTypes; i < kSubsystems; ++i) {
            auto subsystem = std::make_unique<PlainSubsystem>();
            Add(loop.updates, static_cast<IUpdate*>(subsystem.get()));
            owned.push_back(std::move(subsystem));
        }
    }

    template <int... N>
    void AddRunners(std::integer_sequence<int, N...>) {
        (AddRunner<N>(), ...);
    }
    template <int N>
    void AddRunner() {
        auto runner = std::make_unique<BenchRunner<N>>();
        runner->OnAwake(context);
        Add(loop.updates, static_cast<IUpdate*>(runner.get()));
        owned.push_back(std::move(runner));
    }

    template <int... N>
    void QueueRound(int32_t i, std::integer_sequence<int, N...>) {
        (Execute(context, BenchCommand<N>{{}, i, N}), ...);
    }
    void QueueCommands() {
        for (int32_t i = 0; i < kCommandsPerFrame / kCommandTypes; ++i)
            QueueRound(i, std::make_integer_sequence<int, kCommandTypes>{});
    }
};

}  // namespace

// One whole frame: 1,000 commands of 10 types queued, then the pass over 50 subsystems drains them.
static void BM_FrameWith1000Commands(benchmark::State& state) {
    Frame frame;
    for (auto _ : state) {
        frame.QueueCommands();
        frame.loop.Update();
    }
    benchmark::DoNotOptimize(sink);
    state.counters["per_command"] = benchmark::Counter(
        kCommandsPerFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith1000Commands);

// The pass alone with empty queues: the cost of one subsystem call.
static void BM_FramePassOver50Subsystems(benchmark::State& state) {
    Frame frame;
    frame.loop.FillUpdateVars();
    for (auto _ : state)
        frame.loop.RunUpdates();
    benchmark::DoNotOptimize(sink);
    state.counters["per_subsystem_call"] = benchmark::Counter(
        kSubsystems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FramePassOver50Subsystems);

// ExecuteImmediate reaching one registered runner.
static void BM_ExecuteImmediate(benchmark::State& state) {
    Frame frame;
    int32_t i = 0;
    for (auto _ : state)
        ExecuteImmediate(frame.context, BenchCommand<3>{{}, ++i, 3});
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_ExecuteImmediate);

// A keyed-bin lookup by the hash of a key string, as model repositories do.
static void BM_KeyBinLookupByHash(benchmark::State& state) {
    KeyBin<int32_t> bin;
    const std::array<const char*, 8> keys{"Money",  "Hard", "Wood",   "Apples",
                                          "Metals", "Saw",  "Ingots", "Pills"};
    for (int32_t i = 0; i < static_cast<int32_t>(keys.size()); ++i)
        Add(bin, StringHash(keys[i]), i);
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Get(bin, StringHash(keys[k])));
        k = (k + 1) & 7;
    }
}
BENCHMARK(BM_KeyBinLookupByHash);
