// Spawning enemies from the console in one frame of the booted game: N `spawn enemy` lines and the frame
// that follows, spread over a grid two metres apart or all on one point. Each run boots a fresh game in a
// child process, so that no run inherits the enemies of the one before; only the spawning is timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Console/Console.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Scene/SceneLoop.h"
#include "Features/Initializing/GameHost.h"
#include "Support/BootedGame.h"

using namespace Orvane;

namespace {

class NoLog final : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view) override {}
};

// Seconds for `count` spawns and one frame, or a negative number when the game did not load.
double SpawnOnce(int64_t count, bool onePoint) {
    NoLog quiet;
    Engine::Log::SetSink(&quiet);
    const std::string data = Bench::MakeDataDirectory();
    Engine::Files::InitPersistent(data);
    Engine::AssetDatabase::InitShipped();
    double seconds = -1.0;
    {
        Engine::FrameDriver driver;
        Engine::SceneLoop::Attach(driver);
        Features::Initializing::GameHost host(driver);
        host.Start();
        for (int64_t frames = 0; !Bench::GameLoaded(host) && frames < 100'000; ++frames)
            driver.RunFrame();
        if (Bench::GameLoaded(host)) {
            Engine::Console& console = Engine::Console::Current();
            console.SetOutput([](std::string_view) {});
            const auto start = std::chrono::steady_clock::now();
            for (int64_t i = 0; i < count; ++i)
                console.Execute(onePoint ? std::string("spawn enemy 5 5")
                                         : fmt::format("spawn enemy {} {}", i % 100 * 2, i / 100 * 2));
            driver.RunFrame();
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    std::filesystem::remove_all(data);
    return seconds;
}

// Arguments: the number of enemies, and 1 to spawn them all on one point.
void SpawnEnemiesInOneFrame(benchmark::State& state) {
    const int64_t count = state.range(0);
    const bool onePoint = state.range(1) != 0;
    for (auto _ : state) {
        const std::string report = Bench::InChild([&] { return std::to_string(SpawnOnce(count, onePoint)); });
        const double seconds = report.empty() ? -1.0 : std::stod(report);
        if (seconds < 0.0) {
            state.SkipWithError("the game did not load or the child failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["seconds per enemy"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SpawnEnemiesInOneFrame)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
