/*
 * Checks how log lines reach registered listeners: in which order, from several threads, and while
 * the list of listeners changes. The test listeners record or count what they get, next to a sink
 * that captures the lines or discards them. Listeners are registered by plain pointer, so each
 * must be removed before it is destroyed, either by hand, by ScopedListener or from inside a
 * callback. What a listener logs itself goes to the sink alone.
 */
#include "Engine/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Support/LogCapture.h"

namespace Orvane::Engine {
namespace {

// Records what it sees and runs an optional action inside its callback.
struct Recorder final : ILogListener {
    std::vector<std::string> lines;
    std::function<void(std::string_view)> action;

    void OnLogLine(LogLevel level, std::string_view line) override {
        // Only errors get a mark; warnings and infos are recorded as plain text.
        lines.push_back(std::string(level == LogLevel::Error ? "E:" : "") + std::string(line));
        // Runs after the line is stored, so the record is complete even if the action logs or
        // changes the listeners.
        if (action)
            action(line);
    }
};

// Removes itself when it goes, as every listener must.
struct ScopedListener {
    explicit ScopedListener(ILogListener& listener) : listener(listener) { Log::AddListener(&listener); }
    ~ScopedListener() { Log::RemoveListener(&listener); }
    ILogListener& listener;
};

TEST(LogListeners, SeeEveryLineAfterTheSinkInTheOrderTheyWereAdded) {
    Tests::LogCapture sink;
    std::vector<std::string> order;
    Recorder first, second;
    // The sink already holds the current line when a listener is called, so the counts seen are 1
    // and 2, not 0 and 1.
    first.action = [&](std::string_view) {
        order.push_back("first saw the sink with " + std::to_string(sink.Lines().size()));
    };
    second.action = [&](std::string_view) { order.push_back("second"); };
    Log::AddListener(&first);
    Log::AddListener(&second);
    Log::AddListener(&first);  // twice is once

    Log::Error("boom");
    Log::Info("fine");
    Log::RemoveListener(&first);
    Log::RemoveListener(&first);  // not added any more: nothing happens
    Log::Warning("later");
    Log::RemoveListener(&second);
    Log::Info("unheard");

    EXPECT_EQ(first.lines, (std::vector<std::string>{"E:boom", "fine"}));
    EXPECT_EQ(second.lines, (std::vector<std::string>{"E:boom", "fine", "later"}));
    EXPECT_EQ(order, (std::vector<std::string>{"first saw the sink with 1", "second",
                                               "first saw the sink with 2", "second", "second"}));
    // The sink also gets "unheard", which is logged when no listener is left.
    EXPECT_EQ(sink.Lines().size(), 4u);
}

// A listener that logs would otherwise call itself (or wait for its own lock) without end.
TEST(LogListeners, LinesLoggedByAListenerGoOnlyToTheSink) {
    Tests::LogCapture sink;
    Recorder loud, other;
    loud.action = [](std::string_view line) { Log::Error("echo of " + std::string(line)); };
    // The guards come after the recorders and so are destroyed before them, which unregisters each
    // recorder while it still exists.
    ScopedListener a(loud), b(other);

    Log::Info("ping");
    // The echo made for "ping" must not leave listeners switched off, neither later nor on another
    // thread.
    std::thread worker([] { Log::Info("from a worker"); });
    // The recorders' vectors have no lock of their own, so the thread must be finished before they
    // are read.
    worker.join();

    EXPECT_EQ(loud.lines, (std::vector<std::string>{"ping", "from a worker"}));
    // The other listener does not hear the echoes either; being logged from within any callback is
    // what keeps a line from the listeners.
    EXPECT_EQ(other.lines, loud.lines);
    EXPECT_EQ(sink.Texts(LogLevel::Error),
              (std::vector<std::string>{"echo of ping", "echo of from a worker"}));
}

TEST(LogListeners, ACallbackMayAddAndRemoveListenersAndAThrowingOneIsContained) {
    Tests::LogCapture sink;
    Recorder late, removed, self;
    Recorder changer;
    // Changes the list while it is being walked, and removes its own recorder in the middle of
    // that recorder's call.
    changer.action = [&](std::string_view line) {
        if (line != "first")
            return;
        Log::AddListener(&late);        // from the next line on
        Log::RemoveListener(&removed);  // not called for this line any more
        Log::RemoveListener(&changer);
        Log::AddListener(&self);
    };
    struct Thrower final : ILogListener {
        void OnLogLine(LogLevel, std::string_view) override { throw std::runtime_error("listener broke"); }
    } thrower;
    // Registered first, so it throws before the others get their turn on each line, and they must
    // be called all the same.
    ScopedListener t(thrower);
    Log::AddListener(&changer);
    Log::AddListener(&removed);

    Log::Info("first");
    Log::Info("second");
    // Only these two are left to remove by hand; the callback has already taken out the other two
    // recorders.
    Log::RemoveListener(&late);
    Log::RemoveListener(&self);

    EXPECT_EQ(changer.lines, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(removed.lines.empty());
    EXPECT_EQ(late.lines, (std::vector<std::string>{"second"}));
    EXPECT_EQ(self.lines, (std::vector<std::string>{"second"}));
    // Just the two logged lines: the listener's exceptions add none of their own.
    EXPECT_EQ(sink.Lines().size(), 2u);
}

TEST(LogListeners, WorkerThreadsLogWhileListenersComeAndGo) {
    struct Counter final : ILogListener {
        std::atomic<int> calls{0};
        std::atomic<bool> inside{false};
        std::atomic<bool> overlapped{false};
        void OnLogLine(LogLevel, std::string_view) override {
            // exchange returns the old value, so true means that another call had entered and not
            // yet left.
            if (inside.exchange(true))
                overlapped = true;  // listeners are called one at a time
            ++calls;
            inside = false;
        }
    };
    struct Silent final : ILogSink {
        void Write(LogLevel, std::string_view) override {}
    } silent;
    // The silent sink is a local object, so the previous one is kept here and put back at the end.
    ILogSink* previous = Log::SetSink(&silent);
    Counter steady;
    Log::AddListener(&steady);

    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([] {
            for (int i = 0; i < 2000; ++i)
                Log::Info("work");
        });
    // Once removed, a listener may be freed at once: a call into it after that would be a use after
    // free, which the sanitizer reports.
    for (int round = 0; round < 200; ++round) {
        auto* passing = new Counter;
        Log::AddListener(passing);
        // Gives the workers a chance to be inside the new listener when it is removed.
        // RemoveListener therefore has to wait for a running call to end before it returns.
        std::this_thread::yield();
        Log::RemoveListener(passing);
        delete passing;
    }
    for (std::thread& worker : workers)
        worker.join();
    // Removed only after the workers are joined, so it has seen every line: 4 * 2000 = 8000.
    Log::RemoveListener(&steady);
    Log::SetSink(previous);

    EXPECT_EQ(steady.calls, 4 * 2000);
    EXPECT_FALSE(steady.overlapped);
}

}  // namespace
}  // namespace Orvane::Engine
