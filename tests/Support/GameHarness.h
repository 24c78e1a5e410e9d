#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Boot/SceneDataModule.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Clock.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Random.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Services/AnalyticsLog.h"
#include "Engine/Time.h"
#include "Features/Initializing/GameHost.h"
#include "Game/CheatVariables.h"
#include "Support/LogCapture.h"
#include "Support/TempDirectory.h"

namespace Orvane::Tests {

// The game booted headless into a data directory (a fresh temporary one unless given), with the game's
// own assets, a fixed UTC clock and seed, and clocks that move only with the frames. Frames are run one
// by one; log lines and the analytics journal can be read at any time.
class GameHarness {
public:
    static constexpr float FrameStep = 1.0f / 60.0f;

    explicit GameHarness(std::optional<std::string> dataDirectory = std::nullopt)
        : dataDirectory_(dataDirectory ? *dataDirectory : temp_->Path().string()) {
        previousUtc_ = Engine::Clock::SetUtc(&utc_);
        previousMonotonic_ = Engine::Clock::SetMonotonic(&monotonic_);
        Engine::Random::InitState(7);
        Engine::Files::InitPersistent(dataDirectory_);
        Engine::AssetDatabase::InitShipped();
        driver_.SetFrameStep(FrameStep);
        driver_.AddUpdate([this] {
            utc_.AdvanceSeconds(Engine::Time::unscaledDeltaTime());
            monotonic_.AdvanceSeconds(Engine::Time::unscaledDeltaTime());
        });
        Engine::SceneLoop::Attach(driver_);
        // A first start would play the intro over whatever a test looks at: the test games pass over
        // camera tours and cutscenes, as the debug switch does, unless a test turns them back on.
        Features::Inventory::CheatVariables::SetSkipFocus(true);
        host_ = std::make_unique<Features::Initializing::GameHost>(driver_);
    }
    ~GameHarness() {
        host_.reset();
        Engine::AnalyticsLog::Close();
        Engine::Clock::SetMonotonic(previousMonotonic_);
        Engine::Clock::SetUtc(previousUtc_);
    }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    void Boot() { host_->Start(); }
    void RunFrames(int64_t count) { driver_.RunFrames(count); }
    // Whole frames until at least `seconds` of frame time have passed.
    void AdvanceSeconds(double seconds) { RunFrames(static_cast<int64_t>(seconds / FrameStep + 0.999)); }
    bool SaveAndWait() { return host_->SaveAndWait(); }
    // Moves the UTC and monotonic clocks without running a frame: a frame that took that long.
    void AdvanceClocks(double seconds) {
        utc_.AdvanceSeconds(seconds);
        monotonic_.AdvanceSeconds(seconds);
    }

    Features::Initializing::GameHost& Host() { return *host_; }
    Engine::FrameDriver& Driver() { return driver_; }
    const LogCapture& Log() const { return log_; }
    const std::string& DataDirectory() const { return dataDirectory_; }
    std::string DataFile(const std::string& name) const {
        return (std::filesystem::path(dataDirectory_) / name).string();
    }

    // The titles of the boot steps logged so far, in order.
    std::vector<std::string> StepTitles() const {
        std::vector<std::string> titles;
        static constexpr std::string_view prefix = "[Debug Timer] ";
        for (const std::string& line : log_.Texts(Engine::LogLevel::Info)) {
            if (line.rfind(prefix, 0) != 0)
                continue;
            const auto start = line.find(" - ") + 3;
            titles.push_back(line.substr(start, line.find("] - ", start) - start));
        }
        return titles;
    }
    // The lines of the analytics journal written so far.
    std::vector<std::string> AnalyticsLines() const {
        std::vector<std::string> lines;
        std::ifstream file(DataFile("analytics.jsonl"));
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

private:
    // First, so that the game's engine state outlives every part of the game and goes last.
    Engine::Runtime runtime_;
    std::unique_ptr<TempDirectory> temp_ = std::make_unique<TempDirectory>();
    std::string dataDirectory_;
    LogCapture log_;
    Engine::ManualUtcClock utc_{Engine::DateTime::FromCivil(2026, 3, 1, 9, 0, 0)};
    Engine::ManualMonotonicClock monotonic_;
    const Engine::IUtcClock* previousUtc_ = nullptr;
    const Engine::IMonotonicClock* previousMonotonic_ = nullptr;
    Engine::FrameDriver driver_;
    std::unique_ptr<Features::Initializing::GameHost> host_;
};

}  // namespace Orvane::Tests
