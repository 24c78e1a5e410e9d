#include "Engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Orvane::Engine {
namespace {

class StderrSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view line) override {
        static constexpr const char* prefixes[] = {"", "[warning] ", "[error] "};
        std::lock_guard lock(mutex_);
        std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    }

private:
    std::mutex mutex_;
};

StderrSink& DefaultSink() {
    static StderrSink sink;
    return sink;
}

std::atomic<ILogSink*> g_sink{nullptr};

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view line) {
    ILogSink* sink = g_sink.load(std::memory_order_acquire);
    (sink ? *sink : DefaultSink()).Write(level, line);
}

void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

ILogSink* SetSink(ILogSink* sink) {
    return g_sink.exchange(sink, std::memory_order_acq_rel);
}

}  // namespace Log
}  // namespace Orvane::Engine
