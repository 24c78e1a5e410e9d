#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

#include "Engine/Tasks/Cancellation.h"

namespace Orvane::Engine::detail {

enum class WaitClock : uint8_t { Scaled, Unscaled, Realtime };

// One suspended wait on the frame driver. It lives inside the awaiting coroutine's frame and is linked
// into the driver's lists intrusively, so waiting allocates nothing.
struct FrameWait {
    FrameWait* next = nullptr;
    std::coroutine_handle<> handle;
    CancellationToken token;
    std::exception_ptr error;            // a failure of the polled condition, rethrown to the awaiter
    bool (*poll)(FrameWait&) = nullptr;  // null for next-frame waits; true when the wait is over
    int64_t frame = 0;                   // frame the wait began in; it is first checked in the next one
    double due = 0.0;
    WaitClock clock = WaitClock::Scaled;
    bool canceled = false;

    FrameWait() = default;
    explicit FrameWait(CancellationToken cancellation)
        : token(static_cast<CancellationToken&&>(cancellation)) {}
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;

    // For await_ready: a token cancelled before the wait ends it at once.
    bool CanceledAlready() {
        canceled = token.IsCancellationRequested();
        return canceled;
    }
    void ThrowIfEnded() {
        if (canceled)
            throw OperationCanceledException();
        if (error)
            std::rethrow_exception(error);
    }
};

// Singly linked first-in first-out list of waits.
class FrameWaitList {
public:
    bool Empty() const noexcept { return head_ == nullptr; }
    FrameWait* Head() const noexcept { return head_; }
    void PushBack(FrameWait& wait) noexcept {
        wait.next = nullptr;
        if (tail_)
            tail_->next = &wait;
        else
            head_ = &wait;
        tail_ = &wait;
    }
    FrameWait* PopFront() noexcept {
        FrameWait* first = head_;
        if (first) {
            head_ = first->next;
            if (!head_)
                tail_ = nullptr;
            first->next = nullptr;
        }
        return first;
    }
    // Unlinks the wait after previous (nullptr for the head) and returns the one that followed it.
    FrameWait* RemoveAfter(FrameWait* previous, FrameWait& wait) noexcept {
        FrameWait* following = wait.next;
        if (previous)
            previous->next = following;
        else
            head_ = following;
        if (tail_ == &wait)
            tail_ = previous;
        wait.next = nullptr;
        return following;
    }
    // Moves every wait of from to the end of this list.
    void Splice(FrameWaitList& from) noexcept {
        if (from.Empty())
            return;
        if (tail_)
            tail_->next = from.head_;
        else
            head_ = from.head_;
        tail_ = from.tail_;
        from.head_ = from.tail_ = nullptr;
    }

private:
    FrameWait* head_ = nullptr;
    FrameWait* tail_ = nullptr;
};

}  // namespace Orvane::Engine::detail
