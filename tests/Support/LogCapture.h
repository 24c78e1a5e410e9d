/*
 * Collects log output so that a test can examine it afterwards. Construction hands this object to
 * SetSink and keeps the pointer that comes back, which destruction passes to SetSink again, so
 * nested captures must end in reverse order. Writing and reading share one mutex, and readers get
 * copies that later writes leave alone.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Engine/Log.h"

namespace Orvane::Tests {

// Installs itself as the log sink for its lifetime and keeps every line.
class LogCapture final : public Engine::ILogSink {
public:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };

    LogCapture() : previous_(Engine::Log::SetSink(this)) {}
    ~LogCapture() override { Engine::Log::SetSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(Engine::LogLevel level, std::string_view line) override {
        std::lock_guard lock(mutex_);
        lines_.push_back(Line{level, std::string(line)});
    }

    std::vector<Line> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<std::string> Texts(Engine::LogLevel level) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& l : lines_)
            if (l.level == level)
                out.push_back(l.text);
        return out;
    }
    // Leaves the locking to Texts: mutex_ is not recursive, so it must not be locked here as well.
    size_t Count(Engine::LogLevel level) const { return Texts(level).size(); }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    // Declared last so that the mutex and the lines already exist when SetSink receives this
    // object.
    Engine::ILogSink* previous_;
};

}  // namespace Orvane::Tests
