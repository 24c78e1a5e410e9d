#pragma once

#include <coroutine>
#include <mutex>

namespace Orvane::Engine {

// A one-slot asynchronous lock (a semaphore of count 1, at most 1), usable from the main thread and
// from pool workers. Waiters get the slot first come, first served. A waiter is resumed where it waited:
// on the main thread by the frame driver's next task pass, on a worker through the thread pool.
class AsyncLock {
public:
    class Awaiter {
    public:
        explicit Awaiter(AsyncLock& lock) noexcept : lock_(lock) {}
        bool await_ready() { return lock_.TryAcquire(); }
        bool await_suspend(std::coroutine_handle<> awaiting);
        void await_resume() const noexcept {}

    private:
        friend class AsyncLock;
        AsyncLock& lock_;
        Awaiter* next_ = nullptr;
        std::coroutine_handle<> handle_;
        bool onMainThread_ = false;
    };

    AsyncLock() = default;
    AsyncLock(const AsyncLock&) = delete;
    AsyncLock& operator=(const AsyncLock&) = delete;

    // co_await it to take the slot.
    Awaiter WaitAsync() noexcept { return Awaiter(*this); }
    // Takes the slot when it is free, without waiting.
    bool TryAcquire();
    // Hands the slot to the longest waiter, or frees it. Throws std::logic_error when the slot is free.
    void Release();
    // 1 when free, 0 when held.
    int CurrentCount() const;

private:
    mutable std::mutex mutex_;
    bool held_ = false;
    Awaiter* head_ = nullptr;
    Awaiter* tail_ = nullptr;
};

}  // namespace Orvane::Engine
