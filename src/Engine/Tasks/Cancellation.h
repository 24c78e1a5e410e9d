#pragma once

#include <atomic>
#include <stdexcept>
#include <utility>

namespace Orvane::Engine {

// Thrown by an await whose cancellation token was cancelled, and by waits the frame driver ends at shutdown.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

// Using a cancellation source after Dispose.
class ObjectDisposedException : public std::logic_error {
public:
    ObjectDisposedException() : std::logic_error("The cancellation source has been disposed.") {}
};

namespace detail {
// Shared by a source and its tokens; counted so that copying a token never allocates.
struct CancellationState {
    std::atomic<int> references{1};
    std::atomic<bool> canceled{false};
    void AddReference() noexcept { references.fetch_add(1, std::memory_order_relaxed); }
    void RemoveReference() noexcept {
        if (references.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
};
}  // namespace detail

// A view of a cancellation source. The default token (None) is never cancelled.
class CancellationToken {
public:
    CancellationToken() noexcept = default;
    CancellationToken(const CancellationToken& other) noexcept : state_(other.state_) {
        if (state_)
            state_->AddReference();
    }
    CancellationToken(CancellationToken&& other) noexcept : state_(other.state_) { other.state_ = nullptr; }
    CancellationToken& operator=(CancellationToken other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~CancellationToken() {
        if (state_)
            state_->RemoveReference();
    }

    static CancellationToken None() noexcept { return {}; }

    bool CanBeCanceled() const noexcept { return state_ != nullptr; }
    bool IsCancellationRequested() const noexcept {
        return state_ && state_->canceled.load(std::memory_order_acquire);
    }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested())
            throw OperationCanceledException();
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(detail::CancellationState* state) noexcept : state_(state) {
        if (state_)
            state_->AddReference();
    }
    detail::CancellationState* state_ = nullptr;
};

// Owns a cancellation flag and hands out tokens for it. Waits observe the flag at the next frame.
// Tokens handed out stay readable after Dispose; Cancel and Token on a disposed source throw.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource();

    void Cancel();
    void Dispose() noexcept;
    CancellationToken Token() const;
    bool IsCancellationRequested() const noexcept { return canceled_; }
    bool IsDisposed() const noexcept { return state_ == nullptr; }

private:
    detail::CancellationState* state_;
    bool canceled_ = false;  // kept past Dispose, as the flag stays readable there
};

}  // namespace Orvane::Engine
