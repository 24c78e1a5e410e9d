/*
 * Keeps a cancellation flag on the heap under a reference count: the source holds one reference
 * and each token adds its own, so the flag lives until the last holder lets go.
 */
#include "Engine/Tasks/Cancellation.h"

#include <utility>

namespace Orvane::Engine {

CancellationTokenSource::CancellationTokenSource() : state_(new detail::CancellationState()) {}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : state_(std::exchange(other.state_, nullptr)), canceled_(other.canceled_) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        // Gives up the old reference first; overwriting state_ directly would leak it.
        Dispose();
        state_ = std::exchange(other.state_, nullptr);
        canceled_ = other.canceled_;
    }
    return *this;
}

CancellationTokenSource::~CancellationTokenSource() {
    Dispose();
}

void CancellationTokenSource::Cancel() {
    if (!state_)
        throw ObjectDisposedException();
    canceled_ = true;
    // Pairs with the acquire load in the token's IsCancellationRequested.
    state_->canceled.store(true, std::memory_order_release);
}

void CancellationTokenSource::Dispose() noexcept {
    if (state_)
        std::exchange(state_, nullptr)->RemoveReference();
}

CancellationToken CancellationTokenSource::Token() const {
    if (!state_)
        throw ObjectDisposedException();
    return CancellationToken(state_);
}

}  // namespace Orvane::Engine
