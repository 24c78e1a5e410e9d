/*
 * Keeps a queue of boot steps and a count of whole boot seconds in one State per game. Step
 * appends and logs, and Flush drains the queue into the step handler; SetupHandler calls Flush
 * too, so early steps reach a late handler. Tick does not touch the queue but runs only while a
 * step handler is installed, so Stop ends both.
 */
#include "Core/FrameLoop/DebugTimer.h"

#include <fmt/format.h>

#include <deque>
#include <string>
#include <utility>

#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Text/NumberFormat.h"

namespace Orvane::Core {
namespace {

struct State {
    Engine::Stopwatch stopwatch;
    // Stopwatch reading at the last step: steps at 1.5 s and 4.0 s get elapsed times of 1.5 and
    // 2.5.
    double previousTime = 0.0;
    GameContext* ctx = nullptr;
    std::deque<DebugTimer::DebugBootStep> steps;
    DebugTimer::StepHandler handler;
    int32_t stepCount = 0;
    DebugTimer::TickHandler tickHandler;
    int32_t bootSeconds = 0;
};

// The current game's boot timer.
State& S() {
    return Engine::Runtime::Slot<State>();
}

}  // namespace

void DebugTimer::Initialize(GameContext* gameContext) {
    State& s = S();
    s.stopwatch = Engine::Stopwatch::StartNew();
    s.ctx = gameContext;
}

void DebugTimer::Step(std::string_view title) {
    State& s = S();
    const double total = s.stopwatch.ElapsedSeconds();
    const int32_t index = ++s.stepCount;
    const double elapsed = total - s.previousTime;
    s.steps.push_back(DebugBootStep{std::string(title), elapsed, total, index});
    s.previousTime = total;
    // The bracket after the title is unbalanced in the line the game has always written.
    std::string line = fmt::format("[Debug Timer] {} - {}] - ", index, title);
    Engine::NumberFormat::AppendGeneral(line, elapsed, 0);
    line += "s. Total: ";
    Engine::NumberFormat::AppendGeneral(line, total, 0);
    line += 's';
    Engine::Log::Info(line);
    if (s.handler)
        Flush();
}

void DebugTimer::SetupHandler(StepHandler stepHandler) {
    S().handler = std::move(stepHandler);
    Flush();
}

void DebugTimer::SetupTickHandler(TickHandler handler) {
    S().tickHandler = std::move(handler);
}

void DebugTimer::Tick() {
    State& s = S();
    if (!s.handler)
        return;
    const auto whole = static_cast<int32_t>(s.stopwatch.ElapsedSeconds());
    // With 3 seconds counted and 5.4 s elapsed, this call reports 4 and the next one 5, so a slow
    // frame skips no second.
    if (s.bootSeconds >= whole)
        return;
    ++s.bootSeconds;
    if (s.tickHandler) {
        const TickHandler handler = s.tickHandler;  // a copy: the handler may replace itself
        handler(s.ctx, s.bootSeconds);
    }
}

void DebugTimer::Flush() {
    State& s = S();
    while (!s.steps.empty()) {
        // The step leaves the queue before its handler runs, so a handler that calls Step starts a
        // nested Flush without receiving this one again.
        DebugBootStep step = std::move(s.steps.front());
        s.steps.pop_front();
        // A copy, read for each step: a handler may stop the timer or install another one.
        const StepHandler handler = s.handler;
        if (handler)
            handler(s.ctx, step);
    }
}

void DebugTimer::Stop() {
    State& s = S();
    s.handler = nullptr;
    s.stopwatch.Stop();
}

}  // namespace Orvane::Core
