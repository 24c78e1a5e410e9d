// The headless game from the start-up hook to its first frame pass, with the game's own assets: the
// boot, the save file's load (a new game), the node launch and the initializer. The counters give the
// mean seconds of every boot step as the step log reports it (the time since the step before).
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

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
#include "Engine/Scene/SceneLoop.h"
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

// One boot in this process: writes "seconds<TAB>frames" and then "title<TAB>elapsed" per step to `out`.
void BootOnce(int out) {
    StepLog steps;
    Engine::Log::SetSink(&steps);
    const std::string data = MakeDataDirectory();
    Engine::Files::InitPersistent(data);
    Engine::AssetDatabase::InitMain(Engine::AssetDatabase::DefaultDirectory());
    int64_t frames = 0;
    double seconds = 0.0;
    {
        Engine::FrameDriver driver;
        Engine::SceneLoop::Attach(driver);
        Features::Initializing::GameHost host(driver);
        const auto start = std::chrono::steady_clock::now();
        host.Start();
        while (!FramePassesBegan(host) && frames < 100'000) {
            driver.RunFrame();
            ++frames;
        }
        driver.RunFrame();  // the first frame pass
        ++frames;
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::filesystem::remove_all(data);
    std::string report = std::to_string(seconds) + "\t" + std::to_string(frames) + "\n";
    for (const auto& [title, elapsed] : steps.totals)
        report += title + "\t" + std::to_string(elapsed) + "\n";
    if (::write(out, report.data(), report.size()) != static_cast<ssize_t>(report.size()))
        std::abort();
}

// Every boot runs in a fresh child process, so that nothing one boot warmed (caches, the allocator) helps the
// next; timed inside it from the start-up hook to the end of the first frame pass.
void BootToFirstFramePass(benchmark::State& state) {
    std::vector<std::pair<std::string, double>> totals;
    double frames = 0.0;
    for (auto _ : state) {
        int pipe[2];
        if (::pipe(pipe) != 0)
            std::abort();
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            BootOnce(pipe[1]);
            ::_exit(0);
        }
        ::close(pipe[1]);
        std::string report;
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            report.append(buffer, static_cast<size_t>(n));
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::istringstream lines(report);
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
BENCHMARK(BootToFirstFramePass)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
