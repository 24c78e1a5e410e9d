#pragma once

#include <coroutine>
#include <type_traits>
#include <utility>

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/FrameWait.h"

namespace Orvane::Engine {

// Waits on the frame driver. Each must be awaited on the main thread while a FrameDriver exists.
// A wait begun in frame N is first checked in frame N + 1, so every one of them lasts at least one frame.
// A cancelled token ends a wait at the next frame with OperationCanceledException (at once when it was
// cancelled before the await); the driver's shutdown ends every wait that way.

namespace detail {
void EnqueueNextFrame(FrameWait& wait);
void EnqueuePolled(FrameWait& wait);
double ClockNow(WaitClock clock);
bool DelayElapsed(FrameWait& wait);
}  // namespace detail

class NextFrameAwaiter : private detail::FrameWait {
public:
    explicit NextFrameAwaiter(CancellationToken token) : FrameWait(std::move(token)) {}
    bool await_ready() { return CanceledAlready(); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        handle = awaiting;
        detail::EnqueueNextFrame(*this);
    }
    void await_resume() { ThrowIfEnded(); }
};

class DelayAwaiter : private detail::FrameWait {
public:
    DelayAwaiter(double seconds, detail::WaitClock waitClock, CancellationToken token);
    bool await_ready() { return CanceledAlready(); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        handle = awaiting;
        detail::EnqueuePolled(*this);
    }
    void await_resume() { ThrowIfEnded(); }
};

template <class Predicate>
class WaitUntilAwaiter : private detail::FrameWait {
public:
    WaitUntilAwaiter(Predicate predicate, CancellationToken token)
        : FrameWait(std::move(token)), predicate_(std::move(predicate)) {
        poll = &Poll;
    }
    // A condition that already holds does not suspend at all.
    bool await_ready() { return CanceledAlready() || static_cast<bool>(predicate_()); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        handle = awaiting;
        detail::EnqueuePolled(*this);
    }
    void await_resume() { ThrowIfEnded(); }

private:
    static bool Poll(detail::FrameWait& wait) {
        return static_cast<bool>(static_cast<WaitUntilAwaiter&>(wait).predicate_());
    }
    Predicate predicate_;
};

// Resumes in the next frame's task pass.
inline NextFrameAwaiter NextFrame(CancellationToken token = {}) {
    return NextFrameAwaiter(std::move(token));
}

// Resumes in the first frame whose scaled time (Time::time) reaches the time of the await plus seconds.
// Seconds of 0 or less wait one frame; a value that is not a number throws std::invalid_argument.
inline DelayAwaiter Delay(double seconds, CancellationToken token = {}) {
    return DelayAwaiter(seconds, detail::WaitClock::Scaled, std::move(token));
}
// The same in unscaled time (Time::unscaledTime), untouched by the time scale.
inline DelayAwaiter DelayUnscaled(double seconds, CancellationToken token = {}) {
    return DelayAwaiter(seconds, detail::WaitClock::Unscaled, std::move(token));
}
// The same in real time since start-up (Time::realtimeSinceStartup).
inline DelayAwaiter DelayRealtime(double seconds, CancellationToken token = {}) {
    return DelayAwaiter(seconds, detail::WaitClock::Realtime, std::move(token));
}

// Polls the predicate once per frame in the task pass until it returns true. An exception thrown by the
// predicate ends the wait and reaches the awaiter.
template <class Predicate>
requires std::is_invocable_r_v<bool, Predicate&> WaitUntilAwaiter<std::decay_t<Predicate>> WaitUntil(
    Predicate&& predicate, CancellationToken token = {}) {
    return WaitUntilAwaiter<std::decay_t<Predicate>>(std::forward<Predicate>(predicate), std::move(token));
}

struct ThreadPoolAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const noexcept {}
};

struct MainThreadAwaiter {
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const noexcept {}
};

// Moves the coroutine onto a worker of the frame driver's thread pool.
inline ThreadPoolAwaiter SwitchToThreadPool() noexcept {
    return {};
}
// Queues the coroutine for the frame driver's next task pass on the main thread; no wait when it is
// already on the main thread.
inline MainThreadAwaiter SwitchToMainThread() noexcept {
    return {};
}

}  // namespace Orvane::Engine
