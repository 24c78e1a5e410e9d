#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Engine/Tasks/FrameWait.h"

namespace Orvane::Engine {

class ThreadPool;

using CallbackId = uint64_t;

// Callbacks run in registration order. One added during a pass runs in that same pass; one removed
// during a pass does not run again, not even later in that pass.
class CallbackList {
public:
    CallbackId Add(std::function<void()> callback);
    bool Remove(CallbackId id);
    size_t Count() const noexcept;
    // An exception of a callback is logged as an error and the pass goes on with the next one.
    void Run();

private:
    struct Entry {
        CallbackId id;
        std::function<void()> callback;
        bool removed = false;
    };
    std::vector<std::unique_ptr<Entry>> entries_;  // boxed so that adding during a pass moves no callable
    CallbackId nextId_ = 1;
    int depth_ = 0;
    bool hasRemoved_ = false;
};

// Runs the frames: one call of RunFrame is one frame.
//   1. Time::Mutable() is advanced (frame count, scaled and unscaled frame time, times since start).
//   2. Physics-step callbacks, once per whole fixed step accumulated in scaled time.
//   3. Per-frame callbacks.
//   4. Tasks: coroutines queued back to the main thread, then next-frame waits, then due delays and
//      polled conditions, each in the order they began.
//   5. Tweens of the current runtime, by the frame's scaled or unscaled time.
//   6. End-of-frame callbacks (deferred destruction and the like).
// At most one driver exists at a time; it is made and run on the main thread. Its destruction ends every
// wait still pending with OperationCanceledException so that suspended tasks unwind and free themselves.
class FrameDriver {
public:
    FrameDriver();
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // The driver that exists now, or nullptr.
    static FrameDriver* Current() noexcept;

    CallbackList& Updates() noexcept { return updates_; }
    CallbackList& PhysicsSteps() noexcept { return physicsSteps_; }
    CallbackList& EndOfFrame() noexcept { return endOfFrame_; }
    CallbackId AddUpdate(std::function<void()> callback) { return updates_.Add(std::move(callback)); }
    CallbackId AddPhysicsStep(std::function<void()> callback) {
        return physicsSteps_.Add(std::move(callback));
    }
    CallbackId AddEndOfFrame(std::function<void()> callback) { return endOfFrame_.Add(std::move(callback)); }

    // Headless: one frame of unscaledDeltaTime seconds; the real time since start-up advances by it too,
    // so runs are deterministic.
    void RunFrame(float unscaledDeltaTime);
    void RunFrame() { RunFrame(frameStep_); }
    void RunFrames(int64_t count);
    float FrameStep() const noexcept { return frameStep_; }
    void SetFrameStep(float seconds);

    // Real time: runs frames while keepRunning() holds (asked before each frame), each frame's time
    // measured on the monotonic clock and the loop paced to the target frame rate.
    void RunRealTime(const std::function<bool()>& keepRunning);
    // Headless or real time as SetRealTime chose: the program's loop.
    void RunWhile(const std::function<bool()>& keepRunning);
    void SetRealTime(bool realTime) noexcept { realTime_ = realTime; }
    bool IsRealTime() const noexcept { return realTime_; }
    // Frames per second of the real-time loop; 0 or less runs unpaced.
    void SetTargetFrameRate(int framesPerSecond) noexcept { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const noexcept { return targetFrameRate_; }

    // Started on first use.
    ThreadPool& Pool();

    // Waits of tasks pending on this driver (for tests and diagnostics).
    size_t PendingWaitCount() const noexcept;

    // Ends every pending wait with OperationCanceledException and runs what was queued back to the main
    // thread, in rounds until nothing is left (the pool's jobs are waited for). Called by the destructor.
    void Shutdown();

    // Used by the awaiters.
    void EnqueueNextFrame(detail::FrameWait& wait);
    void EnqueuePolled(detail::FrameWait& wait);
    void PostToMainThread(std::coroutine_handle<> coroutine);

private:
    void RunOneFrame(float unscaledDeltaTime, double realtime);
    void RunPhysicsSteps();
    void RunTasks();
    bool ResumeMainThreadQueue();
    bool EndAllWaits();

    CallbackList updates_;
    CallbackList physicsSteps_;
    CallbackList endOfFrame_;
    detail::FrameWaitList nextFrame_;  // waits begun since the current frame started
    detail::FrameWaitList dueNow_;     // waits for the frame being run
    detail::FrameWaitList polled_;
    size_t waitCount_ = 0;

    std::mutex mainQueueMutex_;
    std::vector<std::coroutine_handle<>> mainQueue_;
    std::vector<std::coroutine_handle<>> mainQueueRunning_;  // swapped with mainQueue_, keeps its capacity

    std::unique_ptr<ThreadPool> pool_;
    std::mutex poolMutex_;
    double physicsAccumulator_ = 0.0;
    float frameStep_ = 1.0f / 60.0f;
    int targetFrameRate_ = 60;
    bool realTime_ = false;
    int64_t startNanoseconds_ = 0;
};

}  // namespace Orvane::Engine
