// The headless game from the start-up hook to its first frame pass, with the game's own assets: the
// boot, the save file's load (a new game), the node launch and the initializer. The counters give the
// mean seconds of every boot step as the step log reports it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/DebugTimer.h"
#include "Core/SceneDataModule.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Services/AnalyticsLog.h"
#include "Features/Initializing/GameHost.h"
#include "Features/Initializing/OrvaneInitializer.h"

using namespace Orvane;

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

std::string MakeDataDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-boot-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        std::abort();
    return pattern;
}

bool FramePassesBegan(const Features::Initializing::GameHost& host) {
    const auto* initializer =
        dynamic_cast<const Features::Initializing::OrvaneInitializer*>(host.Initializer());
    return initializer != nullptr && initializer->initializationCompleted;
}

void BootToFirstFramePass(benchmark::State& state) {
    StepLog steps;
    Engine::ILogSink* previous = Engine::Log::SetSink(&steps);
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string data = MakeDataDirectory();
        Engine::Files::InitPersistent(data);
        Engine::AssetDatabase::InitMain(Engine::AssetDatabase::DefaultDirectory());
        Core::DebugTimer::ResetForTests();
        Core::SceneDataModule::context = nullptr;
        state.ResumeTiming();
        {
            Engine::FrameDriver driver;
            Engine::SceneLoop::Attach(driver);
            Features::Initializing::GameHost host(driver);
            host.Start();
            while (!FramePassesBegan(host) && frames < 1'000'000) {
                driver.RunFrame();
                ++frames;
            }
            driver.RunFrame();  // the first frame pass
            ++frames;
            state.PauseTiming();
        }
        Engine::AnalyticsLog::Close();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
    }
    Engine::Log::SetSink(previous);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / iterations;
    for (const auto& [title, sum] : steps.totals)
        state.counters[title] = sum / iterations;
}
BENCHMARK(BootToFirstFramePass)->Unit(benchmark::kMicrosecond);

}  // namespace
