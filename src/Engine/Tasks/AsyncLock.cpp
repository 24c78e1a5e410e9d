/*
 * Passes one slot between coroutines, with a mutex guarding the held flag and a linked list of
 * waiters. An await tries TryAcquire first and otherwise joins the end of the list; Release serves
 * the head. The awaiters themselves are the list's nodes, so each must stay alive until it is
 * resumed.
 */
#include "Engine/Tasks/AsyncLock.h"

#include <stdexcept>

#include "Engine/FrameDriver.h"
#include "Engine/MainThread.h"
#include "Engine/Tasks/ThreadPool.h"

namespace Orvane::Engine {

bool AsyncLock::Awaiter::await_suspend(std::coroutine_handle<> awaiting) {
    // Filled in before joining the list: once the mutex is released, another thread may resume
    // this waiter.
    handle_ = awaiting;
    onMainThread_ = IsMainThread();
    std::lock_guard lock(lock_.mutex_);
    if (!lock_.held_) {
        // Freed between await_ready and here: take it without suspending.
        lock_.held_ = true;
        return false;
    }
    if (lock_.tail_)
        lock_.tail_->next_ = this;
    else
        lock_.head_ = this;
    lock_.tail_ = this;
    return true;
}

bool AsyncLock::TryAcquire() {
    std::lock_guard lock(mutex_);
    if (held_)
        return false;
    held_ = true;
    return true;
}

void AsyncLock::Release() {
    Awaiter* waiter = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!held_)
            throw std::logic_error("Releasing an async lock that is not held");
        waiter = head_;
        if (waiter) {
            // The slot passes straight to the waiter, so nobody can overtake it.
            head_ = waiter->next_;
            if (!head_)
                tail_ = nullptr;
        } else {
            held_ = false;
        }
    }
    if (!waiter)
        return;
    // Resuming happens outside the mutex, since the coroutine may use this lock again. Without a
    // driver it runs right here, inside Release.
    const std::coroutine_handle<> handle = waiter->handle_;
    FrameDriver* driver = FrameDriver::Current();
    if (!driver)
        handle.resume();
    else if (waiter->onMainThread_)
        driver->PostToMainThread(handle);
    else
        driver->Pool().Post(handle);
}

int AsyncLock::CurrentCount() const {
    std::lock_guard lock(mutex_);
    return held_ ? 0 : 1;
}

}  // namespace Orvane::Engine
