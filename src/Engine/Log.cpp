#include "Engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Orvane::Engine {
namespace {

class StderrSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view line) override {
        if (level < minimum.load(std::memory_order_relaxed))
            return;
        static constexpr const char* prefixes[] = {"", "[warning] ", "[error] "};
        std::lock_guard lock(mutex_);
        std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    }

    std::atomic<LogLevel> minimum{LogLevel::Info};

private:
    std::mutex mutex_;
};

StderrSink& DefaultSink() {
    static StderrSink sink;
    return sink;
}

std::atomic<ILogSink*> g_sink{nullptr};

// Held while listeners are called, so that RemoveListener waits for a call in progress; recursive so
// that a callback may add and remove listeners on its own thread.
struct Listeners {
    std::recursive_mutex mutex;
    std::vector<ILogListener*> list;  // a removed entry is null until the line being handed out ends
    bool dispatching = false;
    std::atomic<int> count{0};  // lets lines skip the lock while nobody listens
};

// Never destroyed: static destructors may still log.
Listeners& L() {
    static Listeners* listeners = new Listeners;
    return *listeners;
}

thread_local bool t_inListener = false;

void Notify(LogLevel level, std::string_view line) {
    Listeners& l = L();
    if (t_inListener || l.count.load(std::memory_order_acquire) == 0)
        return;
    std::lock_guard lock(l.mutex);
    l.dispatching = true;
    t_inListener = true;
    const size_t size = l.list.size();  // listeners added by a callback start with the next line
    for (size_t i = 0; i < size; ++i) {
        ILogListener* listener = l.list[i];
        if (listener == nullptr)
            continue;
        // Logging never fails the code that logs.
        try {
            listener->OnLogLine(level, line);
        } catch (...) {
        }
    }
    t_inListener = false;
    l.dispatching = false;
    std::erase(l.list, nullptr);
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view line) {
    ILogSink* sink = g_sink.load(std::memory_order_acquire);
    (sink ? *sink : DefaultSink()).Write(level, line);
    Notify(level, line);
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

void SetDefaultSinkLevel(LogLevel minimum) {
    DefaultSink().minimum.store(minimum, std::memory_order_relaxed);
}

void AddListener(ILogListener* listener) {
    Listeners& l = L();
    std::lock_guard lock(l.mutex);
    if (listener == nullptr || std::find(l.list.begin(), l.list.end(), listener) != l.list.end())
        return;
    l.list.push_back(listener);
    l.count.fetch_add(1, std::memory_order_release);
}

void RemoveListener(ILogListener* listener) {
    Listeners& l = L();
    std::lock_guard lock(l.mutex);
    const auto it = std::find(l.list.begin(), l.list.end(), listener);
    if (listener == nullptr || it == l.list.end())
        return;
    if (l.dispatching)
        *it = nullptr;  // the line being handed out still walks the list
    else
        l.list.erase(it);
    l.count.fetch_sub(1, std::memory_order_release);
}

}  // namespace Log
}  // namespace Orvane::Engine
