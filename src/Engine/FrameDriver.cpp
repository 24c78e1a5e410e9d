/*
 * Drives the program frame by frame on the main thread. A frame updates the shared Time state,
 * then runs physics steps, update callbacks, waiting coroutines, tweens and end-of-frame
 * callbacks, in that order. Coroutines wait in lists for the next frame or for a poll to come
 * true, while other threads hand theirs over through a queue guarded by a mutex. RunWhile repeats
 * frames with a fixed step or paced by the monotonic clock. Shutdown cancels the waits and drains
 * the pool before the driver goes away.
 */
#include "Engine/FrameDriver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>

#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/MainThread.h"
#include "Engine/Tasks/ThreadPool.h"
#include "Engine/Time.h"
#include "Engine/Tweens/Tween.h"

namespace Orvane::Engine {
namespace {

// Set by the constructor and cleared by the destructor, so at most one driver exists at a time.
std::atomic<FrameDriver*> g_current{nullptr};

// A long stall (a debugger, a slow load) must not turn into hundreds of physics steps in one frame.
constexpr double kMaxPhysicsTimePerFrame = 1.0 / 3.0;
// Shutdown rounds: a task that keeps catching its cancellation and waiting again is given up on.
constexpr int kMaxShutdownRounds = 100;

void RequireMainThread(const char* what) {
    if (!IsMainThread())
        throw std::logic_error(std::string(what) + " must be called on the main thread");
}

}  // namespace

// --- CallbackList ---

CallbackId CallbackList::Add(std::function<void()> callback) {
    // Refused here, where the caller can be found, and not in a later frame when calling it would
    // throw.
    if (!callback)
        throw std::invalid_argument("Adding an empty frame callback");
    const CallbackId id = nextId_++;
    // Each entry has its own allocation, so the reference Run holds stays valid when a callback
    // adds another and the vector grows.
    entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(callback)}));
    return id;
}

// Returns false for an unknown id and also for one already marked as removed, so a second call
// during the same pass does not succeed again.
bool CallbackList::Remove(CallbackId id) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [id](const auto& entry) { return entry->id == id && !entry->removed; });
    if (it == entries_.end())
        return false;
    if (depth_ > 0) {
        // The callback may be the one running now: it is dropped once the pass is over.
        (*it)->removed = true;
        hasRemoved_ = true;
    } else {
        entries_.erase(it);
    }
    return true;
}

size_t CallbackList::Count() const noexcept {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->removed; }));
}

// A callback may call Run again, so depth_ counts nested passes. Entries are erased only when the
// outermost pass ends, because an inner one would shift the indexes the outer one still uses.
void CallbackList::Run() {
    ++depth_;
    // By index and re-reading the size: callbacks added during the pass run in it.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.removed)
            continue;
        // One failing callback must not keep the others from running, nor skip the decrement of
        // depth_ below.
        try {
            entry.callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("Unhandled error in a frame callback: ") + e.what());
        } catch (...) {
            Log::Error("Unhandled error in a frame callback");
        }
    }
    if (--depth_ == 0 && hasRemoved_) {
        std::erase_if(entries_, [](const auto& entry) { return entry->removed; });
        hasRemoved_ = false;
    }
}

// --- FrameDriver ---

FrameDriver::FrameDriver() {
    RequireMainThread("FrameDriver");
    FrameDriver* expected = nullptr;
    // Claims the slot in one atomic step and fails if another driver holds it.
    if (!g_current.compare_exchange_strong(expected, this))
        throw std::logic_error("A frame driver already exists");
    startNanoseconds_ = Clock::Monotonic().Nanoseconds();
}

FrameDriver::~FrameDriver() {
    // Coroutines resumed during the shutdown can still reach this driver through Current, so the
    // slot is cleared last. Shutdown requires the main thread.
    Shutdown();
    pool_.reset();
    g_current.store(nullptr);
}

FrameDriver* FrameDriver::Current() noexcept {
    return g_current.load(std::memory_order_acquire);
}

void FrameDriver::SetFrameStep(float seconds) {
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        throw std::invalid_argument("The frame step must be positive");
    frameStep_ = seconds;
}

void FrameDriver::RunFrame(float unscaledDeltaTime) {
    if (!(unscaledDeltaTime >= 0.0f) || !std::isfinite(unscaledDeltaTime))
        throw std::invalid_argument("A frame's time must be zero or more");
    // Real time moves on by the given amount and not by the clock, so simulated frames give
    // repeatable times.
    RunOneFrame(unscaledDeltaTime, Time::Current().realtimeSinceStartup + unscaledDeltaTime);
}

void FrameDriver::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count; ++i)
        RunFrame(frameStep_);
}

// The callbacks see the time of the new frame because the state is updated before any of them
// runs. With a timeScale of 0.5, a step of 0.02 gives a deltaTime of 0.01.
void FrameDriver::RunOneFrame(float unscaledDeltaTime, double realtime) {
    RequireMainThread("RunFrame");
    TimeState& time = Time::Mutable();
    ++time.frameCount;
    time.unscaledDeltaTime = unscaledDeltaTime;
    time.deltaTime = unscaledDeltaTime * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += unscaledDeltaTime;
    time.realtimeSinceStartup = realtime;
    // Waits begun before this point belong to this frame; the ones begun from here on, to the next.
    dueNow_.Splice(nextFrame_);

    RunPhysicsSteps();
    updates_.Run();
    RunTasks();
    Tweens::Advance(time.deltaTime, time.unscaledDeltaTime);
    endOfFrame_.Run();
}

void FrameDriver::RunPhysicsSteps() {
    const TimeState& time = Time::Current();
    // A step of zero would keep the loop below running forever.
    if (!(time.fixedDeltaTime > 0.0f))
        return;
    // Carries the unused rest over: a deltaTime of 0.05 with a step of 0.02 runs two steps and
    // leaves 0.01 for the next frame. A deltaTime of 2 counts as a third of a second, which from
    // an empty accumulator gives 16 steps.
    physicsAccumulator_ += std::min(static_cast<double>(time.deltaTime), kMaxPhysicsTimePerFrame);
    const double step = time.fixedDeltaTime;
    while (physicsAccumulator_ >= step) {
        physicsAccumulator_ -= step;
        physicsSteps_.Run();
    }
}

void FrameDriver::RunTasks() {
    ResumeMainThreadQueue();

    // Taken off the list and counted out before the resume, since the wait may be gone afterwards.
    // The canceled flag is set first so that the coroutine finds it when it goes on.
    while (detail::FrameWait* wait = dueNow_.PopFront()) {
        --waitCount_;
        wait->canceled = wait->token.IsCancellationRequested();
        wait->handle.resume();
    }

    const int64_t frame = Time::Current().frameCount;
    detail::FrameWait* previous = nullptr;
    detail::FrameWait* wait = polled_.Head();
    while (wait) {
        bool over = false;
        // A wait begun in frame 7 is first looked at in frame 8, so waits started by code resumed
        // in this loop are not polled in the same pass.
        if (wait->frame < frame) {
            if (wait->token.IsCancellationRequested()) {
                wait->canceled = true;
                over = true;
            } else {
                try {
                    over = wait->poll(*wait);
                } catch (...) {
                    // The exception is stored in the wait and ends it, so the other waits still
                    // get their turn.
                    wait->error = std::current_exception();
                    over = true;
                }
            }
        }
        if (!over) {
            // Moves on only past waits that stay in the list, as RemoveAfter needs the one before
            // the wait being removed.
            previous = wait;
            wait = wait->next;
            continue;
        }
        // Unlink before resuming: the wait lives in the coroutine's frame and is gone after the resume.
        detail::FrameWait* following = polled_.RemoveAfter(previous, *wait);
        --waitCount_;
        wait->handle.resume();
        wait = following;
    }
}

bool FrameDriver::ResumeMainThreadQueue() {
    {
        // The lock covers just the swap. Coroutines are resumed without it, so they can post again
        // without a deadlock; what they post is left for the next call.
        std::lock_guard lock(mainQueueMutex_);
        mainQueueRunning_.swap(mainQueue_);
    }
    if (mainQueueRunning_.empty())
        return false;
    for (std::coroutine_handle<> coroutine : mainQueueRunning_)
        coroutine.resume();
    mainQueueRunning_.clear();
    return true;
}

bool FrameDriver::EndAllWaits() {
    // Gathered in a local list first: a wait begun by a resumed coroutine lands in the member
    // lists and is left to the next round, so this loop ends.
    detail::FrameWaitList ending;
    ending.Splice(dueNow_);
    ending.Splice(nextFrame_);
    ending.Splice(polled_);
    bool any = false;
    while (detail::FrameWait* wait = ending.PopFront()) {
        --waitCount_;
        wait->canceled = true;
        wait->handle.resume();
        any = true;
    }
    return any;
}

void FrameDriver::RunRealTime(const std::function<bool()>& keepRunning) {
    using Nanoseconds = std::chrono::nanoseconds;
    const IMonotonicClock& clock = Clock::Monotonic();
    int64_t previousStart = 0;
    int64_t deadline = clock.Nanoseconds();
    bool first = true;
    while (keepRunning()) {
        const int64_t start = clock.Nanoseconds();
        // A target of 60 gives 16,666,666 ns; zero or less means no pacing.
        const int64_t period = targetFrameRate_ > 0 ? 1'000'000'000 / targetFrameRate_ : 0;
        // The first frame has no previous one to measure from: it counts as one frame period.
        const double seconds = first ? (period > 0 ? static_cast<double>(period) * 1e-9 : frameStep_)
                                     : static_cast<double>(start - previousStart) * 1e-9;
        first = false;
        previousStart = start;
        RunOneFrame(static_cast<float>(seconds), static_cast<double>(start - startNanoseconds_) * 1e-9);
        if (period <= 0)
            continue;
        // Counted from the previous deadline and not from now, so small oversleeps do not add up.
        deadline += period;
        const int64_t now = clock.Nanoseconds();
        // Behind by more than a frame (a stall): start pacing afresh instead of rushing to catch up.
        if (now - deadline > period)
            deadline = now;
        if (deadline > now)
            std::this_thread::sleep_for(Nanoseconds(deadline - now));
    }
}

void FrameDriver::RunWhile(const std::function<bool()>& keepRunning) {
    if (realTime_) {
        RunRealTime(keepRunning);
        return;
    }
    while (keepRunning())
        RunFrame(frameStep_);
}

// Created on first use; the lock makes sure that threads asking at the same time get the same
// pool.
ThreadPool& FrameDriver::Pool() {
    std::lock_guard lock(poolMutex_);
    if (!pool_)
        pool_ = std::make_unique<ThreadPool>();
    return *pool_;
}

size_t FrameDriver::PendingWaitCount() const noexcept {
    return waitCount_;
}

// Works in rounds because a resumed coroutine may start pool work, post itself or wait again. It
// is done when a round resumed nothing and the pool is idle.
void FrameDriver::Shutdown() {
    RequireMainThread("Shutdown");
    for (int round = 0; round < kMaxShutdownRounds; ++round) {
        ThreadPool* pool = nullptr;
        {
            // Looked up again in each round, as a resumed coroutine may have created the pool. The
            // lock is released before WaitIdle so that pool work calling Pool is not blocked.
            std::lock_guard lock(poolMutex_);
            pool = pool_.get();
        }
        if (pool)
            pool->WaitIdle();
        bool any = ResumeMainThreadQueue();
        // EndAllWaits stands first, or the short circuit would skip it whenever the queue had
        // work.
        any = EndAllWaits() || any;
        if (!any && (!pool || pool->IsIdle()))
            return;
    }
    Log::Warning("Frame driver shutdown: some tasks kept waiting after being cancelled");
}

void FrameDriver::EnqueueNextFrame(detail::FrameWait& wait) {
    RequireMainThread("A frame wait");
    wait.frame = Time::Current().frameCount;
    nextFrame_.PushBack(wait);
    ++waitCount_;
}

void FrameDriver::EnqueuePolled(detail::FrameWait& wait) {
    RequireMainThread("A timed or polled wait");
    // RunTasks compares this frame number to put off the first poll to a later frame.
    wait.frame = Time::Current().frameCount;
    polled_.PushBack(wait);
    ++waitCount_;
}

// May be called from any thread; the coroutine goes on in the next RunTasks or Shutdown round. It
// is not part of PendingWaitCount.
void FrameDriver::PostToMainThread(std::coroutine_handle<> coroutine) {
    std::lock_guard lock(mainQueueMutex_);
    mainQueue_.push_back(coroutine);
}

}  // namespace Orvane::Engine
