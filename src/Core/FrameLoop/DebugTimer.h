#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Orvane::Core {

class GameContext;

// Times the boot: each named step is numbered, measured against a stopwatch, logged, and handed to the
// step handler the game's boot installs. Steps taken before there is a handler wait for it. While the
// boot ticks it, the tick handler hears of every whole second of boot time. Main thread only.
class DebugTimer {
public:
    struct DebugBootStep {
        std::string title;
        double elapsed = 0.0;  // seconds since the previous step
        double total = 0.0;    // seconds since Initialize
        int32_t index = 0;     // 1 for the first step
    };
    using StepHandler = std::function<void(GameContext*, const DebugBootStep&)>;
    using TickHandler = std::function<void(GameContext*, int32_t)>;

    DebugTimer() = delete;

    // Starts a new stopwatch and keeps the context for the handlers.
    static void Initialize(GameContext* gameContext);
    // Records and logs a step, then delivers the waiting steps when a handler is installed. An exception
    // of the handler reaches the caller.
    static void Step(std::string_view title);
    // Installs the step handler and delivers every waiting step at once, oldest first.
    static void SetupHandler(StepHandler stepHandler);
    static void SetupTickHandler(TickHandler handler);
    // Reports the next whole second of boot time once it has passed; at most one per call.
    static void Tick();
    // Empties the queue oldest first, handing each step to the step handler if there is one.
    static void Flush();
    // Removes the step handler (ending the ticks too) and stops the stopwatch.
    static void Stop();
};

}  // namespace Orvane::Core
