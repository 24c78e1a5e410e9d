/*
 * Connects the awaiters to the current frame driver and works out when a delay is over. Waits and
 * thread switches need a running driver and throw std::logic_error without one. A delay leaves its
 * clock, due time and poll function in its FrameWait, so it can be checked through that base
 * alone.
 */
#include "Engine/Tasks/Awaiters.h"

#include <cmath>
#include <stdexcept>

#include "Engine/FrameDriver.h"
#include "Engine/MainThread.h"
#include "Engine/Tasks/ThreadPool.h"
#include "Engine/Time.h"

namespace Orvane::Engine {
namespace {
FrameDriver& RequireDriver() {
    FrameDriver* driver = FrameDriver::Current();
    if (!driver)
        throw std::logic_error("No frame driver is running");
    return *driver;
}
}  // namespace

namespace detail {
void EnqueueNextFrame(FrameWait& wait) {
    RequireDriver().EnqueueNextFrame(wait);
}
void EnqueuePolled(FrameWait& wait) {
    RequireDriver().EnqueuePolled(wait);
}

double ClockNow(WaitClock clock) {
    switch (clock) {
        case WaitClock::Scaled:
            return Time::time();
        case WaitClock::Unscaled:
            return Time::unscaledTime();
        case WaitClock::Realtime:
            return Time::realtimeSinceStartup();
    }
    return Time::time();
}

bool DelayElapsed(FrameWait& wait) {
    return ClockNow(wait.clock) >= wait.due;
}
}  // namespace detail

DelayAwaiter::DelayAwaiter(double seconds, detail::WaitClock waitClock, CancellationToken token)
    : FrameWait(std::move(token)) {
    // No clock value compares as >= NaN, so such a delay would never elapse.
    if (std::isnan(seconds))
        throw std::invalid_argument("A delay of NaN seconds");
    clock = waitClock;
    // Fixed when the awaiter is built: at clock 10.0, a delay of 0.5 is due at 10.5, and the first
    // poll at or past that ends it.
    due = detail::ClockNow(waitClock) + seconds;
    poll = &detail::DelayElapsed;
}

void ThreadPoolAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
    RequireDriver().Pool().Post(awaiting);
}

bool MainThreadAwaiter::await_ready() const noexcept {
    return IsMainThread();
}
void MainThreadAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
    RequireDriver().PostToMainThread(awaiting);
}

}  // namespace Orvane::Engine
