#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "Engine/Log.h"

namespace Orvane::Fuzz {

inline bool HasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Stands in for the log while a harness reads: a line that a hostile file could forge or garble with its
// own control characters aborts. Counts the errors and warnings.
class PrintableLog final : public Engine::ILogSink {
public:
    PrintableLog() : previous_(Engine::Log::SetSink(this)) {}
    ~PrintableLog() override { Engine::Log::SetSink(previous_); }
    PrintableLog(const PrintableLog&) = delete;
    PrintableLog& operator=(const PrintableLog&) = delete;

    void Write(Engine::LogLevel level, std::string_view line) override {
        if (HasControlCharacters(line))
            std::abort();  // the file's own bytes reached the log raw
        errors += level == Engine::LogLevel::Error ? 1 : 0;
        warnings += level == Engine::LogLevel::Warning ? 1 : 0;
    }

    int errors = 0;
    int warnings = 0;

private:
    Engine::ILogSink* previous_;
};

// A folder of its own per process, removed at exit; in memory where the system has a place for it, as
// the readers sync what they write.
class FuzzFolder {
public:
    explicit FuzzFolder(std::string_view name) {
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
        path_ = base / (std::string(name) + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(path_);
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace Orvane::Fuzz
