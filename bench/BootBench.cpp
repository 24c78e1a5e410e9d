// The headless game with the game's own assets. BootToGameLoaded: from the start-up hook to the end of
// the loading ("Game loaded" sent, the first completed load marked): the boot, the save file's load (a
// new game), the node launch, the initializer and the start-up commands; the counters give the mean
// seconds of every boot step as the step log reports it (the time since the step before).
// SteadyStateFrame: one frame of the booted game, every subsystem running, with the allocations per
// frame on the main thread and the frame's share of a 60 fps budget (in percent).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Scene/SceneLoop.h"
#include "Features/Initializing/CompleteInitializationProcess.h"
#include "Features/Initializing/GameHost.h"
#include "Support/AllocationCounter.h"
#include "Support/BootedGame.h"

using namespace Orvane;
using Bench::GameLoaded;
using Bench::MakeDataDirectory;

namespace {

// Keeps the elapsed seconds of every step line, by title in first-seen order; drops every other line.
class StepLog final : public Engine::ILogSink {
public:
    std::vector<std::pair<std::string, double>> totals;

    void Write(Engine::LogLevel, std::string_view line) override {
        static constexpr std::string_view prefix = "[Debug Timer] ";
        if (line.substr(0, prefix.size()) != prefix)
            return;
        const auto titleStart = line.find(" - ") + 3;
        const auto titleEnd = line.find("] - ", titleStart);
        const std::string title(line.substr(titleStart, titleEnd - titleStart));
        const double elapsed = std::stod(std::string(line.substr(titleEnd + 4)));
        std::lock_guard lock(mutex_);
        for (auto& [known, sum] : totals)
            if (known == title) {
                sum += elapsed;
                return;
            }
        totals.emplace_back(title, elapsed);
    }

private:
    std::mutex mutex_;
};

// Drops every line: a frame that logs would count the log's allocations as the frame's.
class NoLog final : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view) override {}
};

// One boot in this process: "seconds<TAB>frames" and then "title<TAB>elapsed" per step.
std::string BootOnce() {
    StepLog steps;
    Engine::Log::SetSink(&steps);
    const std::string data = MakeDataDirectory();
    Engine::Files::InitPersistent(data);
    Engine::AssetDatabase::InitShipped();
    int64_t frames = 0;
    double seconds = 0.0;
    {
        Engine::FrameDriver driver;
        Engine::SceneLoop::Attach(driver);
        Features::Initializing::GameHost host(driver);
        const auto start = std::chrono::steady_clock::now();
        host.Start();
        while (!GameLoaded(host) && frames < 100'000) {
            driver.RunFrame();
            ++frames;
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::filesystem::remove_all(data);
    std::string report = std::to_string(seconds) + "\t" + std::to_string(frames) + "\n";
    for (const auto& [title, elapsed] : steps.totals)
        report += title + "\t" + std::to_string(elapsed) + "\n";
    return report;
}

// Every boot runs in a fresh child process; timed inside it from the start-up hook to the end of the loading.
void BootToGameLoaded(benchmark::State& state) {
    std::vector<std::pair<std::string, double>> totals;
    double frames = 0.0;
    for (auto _ : state) {
        std::istringstream lines(Bench::InChild(&BootOnce));
        std::string line;
        std::getline(lines, line);
        state.SetIterationTime(std::stod(line.substr(0, line.find('\t'))));
        frames += std::stod(line.substr(line.find('\t') + 1));
        while (std::getline(lines, line)) {
            const std::string title = line.substr(0, line.find('\t'));
            const double elapsed = std::stod(line.substr(line.find('\t') + 1));
            auto it =
                std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == title; });
            if (it == totals.end())
                totals.emplace_back(title, elapsed);
            else
                it->second += elapsed;
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / iterations;
    for (const auto& [title, sum] : totals)
        state.counters[title] = sum / iterations;
}
BENCHMARK(BootToGameLoaded)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// Boots once (a fixed iteration count, so the game is booted only once in this process), lets the game
// settle for ten seconds of frames, then times frames.
void SteadyStateFrame(benchmark::State& state) {
    NoLog quiet;
    Engine::Log::SetSink(&quiet);
    const std::string data = MakeDataDirectory();
    Engine::Files::InitPersistent(data);
    Engine::AssetDatabase::InitShipped();
    {
        Engine::FrameDriver driver;
        Engine::SceneLoop::Attach(driver);
        Features::Initializing::GameHost host(driver);
        host.Start();
        for (int64_t frames = 0; !GameLoaded(host) && frames < 100'000; ++frames)
            driver.RunFrame();
        if (!GameLoaded(host)) {
            state.SkipWithError("the game did not load");
            return;
        }
        driver.RunFrames(600);
        Tests::AllocationScope allocations;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state)
            driver.RunFrame();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto frames = static_cast<double>(state.iterations());
        state.counters["allocations per frame"] = static_cast<double>(allocations.Count()) / frames;
        state.counters["% of a 60 fps frame"] = seconds / frames * 60.0 * 100.0;
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(SteadyStateFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
