#include "Core/Utils/ThreadedQuickSort.h"

#include <vector>

#include "Engine/MainThread.h"

namespace Orvane::Core::Detail {
namespace {
// Ranges waiting to be resumed by the loop already running on this (the main) thread.
thread_local std::vector<std::coroutine_handle<>> t_waitingRanges;
thread_local bool t_resuming = false;
}  // namespace

void ReturnToMainThread::await_suspend(std::coroutine_handle<> range) {
    if (!Engine::IsMainThread()) {
        Engine::SwitchToMainThread().await_suspend(range);
        return;
    }
    if (t_resuming) {
        t_waitingRanges.push_back(range);
        return;
    }
    t_resuming = true;
    range.resume();
    while (!t_waitingRanges.empty()) {
        const std::coroutine_handle<> next = t_waitingRanges.back();
        t_waitingRanges.pop_back();
        next.resume();
    }
    t_resuming = false;
}

}  // namespace Orvane::Core::Detail
