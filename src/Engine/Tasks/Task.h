#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Orvane::Engine {

template <class T = void>
class Task;

// Receives every failure that ended a task nobody awaited: a task dropped (or forgotten) before or
// after it failed. Cancellations are a normal end and never reach it.
using UnobservedFailureHandler = std::function<void(std::exception_ptr)>;

// Installs the process-wide handler (an empty one restores the default, which logs the failure as an
// error once) and returns the previous one. It may be called on whatever thread the task ended on.
UnobservedFailureHandler SetUnobservedFailureHandler(UnobservedFailureHandler handler);

// True when the failure is an OperationCanceledException (or derived from it).
bool IsCancellation(const std::exception_ptr& error) noexcept;

namespace detail {

void ReportUnobservedFailure(std::exception_ptr error) noexcept;

// Sentinels of the promise state next to "nobody waits" (nullptr) and a waiting continuation.
extern char g_taskDoneMark;
extern char g_taskDetachedMark;
inline void* TaskDone() noexcept {
    return &g_taskDoneMark;
}
inline void* TaskDetached() noexcept {
    return &g_taskDetachedMark;
}

// Coroutine frames come from per-thread free lists by size class, so a steady stream of tasks (processes,
// fades, waits) stops allocating once the lists hold a frame of each size in use.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;

class PromiseBase {
public:
    static void* operator new(std::size_t size) { return AllocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeFrame(frame, size); }

    // Tasks start at once: the body runs on the caller's stack until its first real suspension.
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            PromiseBase& promise = handle.promise();
            void* previous = promise.state_.exchange(TaskDone(), std::memory_order_acq_rel);
            if (previous == TaskDetached()) {
                // The Task object is gone: nobody can observe the result, so the frame frees itself.
                std::exception_ptr error = std::move(promise.error_);
                handle.destroy();
                if (error)
                    ReportUnobservedFailure(std::move(error));
                return std::noop_coroutine();
            }
            if (previous == nullptr)
                return std::noop_coroutine();
            return std::coroutine_handle<>::from_address(previous);
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    bool IsDone() const noexcept { return state_.load(std::memory_order_acquire) == TaskDone(); }

    // Registers the awaiting coroutine; false when the task has already completed.
    bool SetContinuation(std::coroutine_handle<> awaiting) {
        void* expected = nullptr;
        if (state_.compare_exchange_strong(expected, awaiting.address(), std::memory_order_acq_rel))
            return true;
        if (expected == TaskDone())
            return false;
        throw std::logic_error("A task can be awaited only once");
    }

    // Called by the Task object when it lets go of the frame; true when the frame must be destroyed now.
    bool Detach() noexcept {
        void* previous = state_.exchange(TaskDetached(), std::memory_order_acq_rel);
        if (previous != TaskDone())
            return false;
        if (error_ && !observed_)
            ReportUnobservedFailure(std::move(error_));
        return true;
    }

    void RethrowIfFailed() {
        observed_ = true;
        if (error_)
            std::rethrow_exception(error_);
    }
    bool HasFailed() const noexcept { return error_ != nullptr; }

private:
    std::atomic<void*> state_{nullptr};
    std::exception_ptr error_;
    bool observed_ = false;
};

template <class T>
class Promise final : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;
    template <class U = T>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { value_.emplace(std::forward<U>(value)); }
    T TakeResult() {
        RethrowIfFailed();
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <>
class Promise<void> final : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void TakeResult() { RethrowIfFailed(); }
};

}  // namespace detail

// A coroutine that starts at once and completes later, resumed on the main thread by the frame driver
// (or on a pool worker after SwitchToThreadPool). Await it once from another task, or poll it with
// IsCompleted/GetResult. Destroying the Task while its coroutine is suspended detaches it: the coroutine
// runs on to its end and frees itself; a failure it ends with goes to the unobserved-failure handler.
// An awaiting task goes on on the thread where the awaited one completed (tasks that hop to the pool
// come back with SwitchToMainThread before they end).
template <class T>
class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "Task results are values");

public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() noexcept = default;
    explicit Task(Handle handle) noexcept : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const noexcept { return static_cast<bool>(handle_); }
    bool IsCompleted() const noexcept { return handle_ && handle_.promise().IsDone(); }
    bool IsFaulted() const noexcept { return IsCompleted() && handle_.promise().HasFailed(); }

    // The result of a completed task (moved out), or its failure rethrown.
    T GetResult() {
        if (!IsCompleted())
            throw std::logic_error("The task has not completed");
        return handle_.promise().TakeResult();
    }

    // Lets the coroutine run on unowned; same as dropping the Task, but says so.
    void Forget() noexcept { Release(); }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return handle.promise().IsDone(); }
        bool await_suspend(std::coroutine_handle<> awaiting) {
            return handle.promise().SetContinuation(awaiting);
        }
        T await_resume() { return handle.promise().TakeResult(); }
    };
    // An awaited lvalue Task must outlive the await; an rvalue Task is kept alive by the awaiter.
    Awaiter operator co_await() & {
        CheckValid();
        return Awaiter{handle_};
    }
    struct OwningAwaiter : Awaiter {
        Task owner;
    };
    OwningAwaiter operator co_await() && {
        CheckValid();
        Handle handle = handle_;
        return OwningAwaiter{{handle}, std::move(*this)};
    }

private:
    void CheckValid() const {
        if (!handle_)
            throw std::logic_error("Awaiting an empty task");
    }
    void Release() noexcept {
        if (!handle_)
            return;
        if (handle_.promise().Detach())
            handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

// Fire and forget: the task runs on; a failure nobody awaited is logged once by the handler.
template <class T>
void Forget(Task<T>&& task) noexcept {
    task.Forget();
}

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

// A task already completed, for interfaces whose local implementation has nothing to wait for.
Task<void> CompletedTask();

}  // namespace Orvane::Engine
