#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>

#include "Core/Utils/List.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/WhenAll.h"

namespace Orvane::Core {

namespace Detail {
// Returns a finished range to the main thread. There, the end of one range ends its parent, and so on
// up the nesting, which may be as deep as the list is long (the first-element pivot on a reversed list).
// Resuming each parent from inside the child would take stack per level, so the parents are resumed one
// after the other from a loop instead.
struct ReturnToMainThread {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> range);
    void await_resume() const noexcept {}
};
}  // namespace Detail

// A value-type three-way comparer: below 0, 0 or above 0 as `a` sorts before, with or after `b`.
template <class C, class T>
concept IComparer = std::copy_constructible<C> && requires(C& comparer, const T& a, const T& b) {
    { comparer.Compare(a, b) } -> std::convertible_to<int>;
};

// Sorts a list in place with a three-way quicksort whose two halves of every range run as tasks on the
// frame driver's thread pool, each handing its completion back to the main thread, so one sort spans
// several frames. Needs a running FrameDriver; await it on the main thread.
// While it runs nothing else may change or resize the list, the list must outlive the sort, and the
// comparer (copied into every task) must be safe to call from several threads at once. Not stable; the
// pivot is the first element of a range. A comparer's exception ends the sort with that exception.
//
// No task ever blocks a worker: a range awaits its halves by suspending, so the pool cannot deadlock
// however deep the ranges nest.
class ThreadedQuickSort {
public:
    template <class T, class E, IComparer<T> Comparer>
    static Engine::Task<void> ParallelQuickSort(List<T, E>& arr, Comparer comparer) {
        const int32_t length = arr.length;
        co_await QuickSort(arr, 0, length - 1, std::move(comparer));
    }

    // Sorts the elements from `left` to `right`, both included. The partition runs on the calling
    // thread; the two sides run on pool workers.
    template <class T, class E, IComparer<T> Comparer>
    static Engine::Task<void> QuickSort(List<T, E>& arr, int32_t left, int32_t right, Comparer comparer) {
        if (left >= right)
            co_return;
        const T pivot = arr.data[left];
        int32_t lt = left;
        int32_t gt = right;
        int32_t i = left + 1;
        while (i <= gt) {
            const int order = comparer.Compare(arr.data[i], pivot);
            if (order < 0) {
                Swap(arr, lt, i);
                ++lt;
                ++i;
            } else if (order > 0) {
                Swap(arr, i, gt);
                --gt;
            } else {
                ++i;
            }
        }
        // [left, lt) below the pivot, [lt, gt] equal to it, (gt, right] above it.
        co_await Engine::WhenAll(SortOnThreadPool(arr, left, lt - 1, comparer),
                                 SortOnThreadPool(arr, gt + 1, right, comparer));
    }

    template <class T, class E>
    static void Swap(List<T, E>& a, int32_t i, int32_t j) {
        Core::Swap(a, i, j);
    }

private:
    template <class T, class E, class Comparer>
    static Engine::Task<void> SortOnThreadPool(List<T, E>& arr, int32_t left, int32_t right,
                                               Comparer comparer) {
        co_await Engine::SwitchToThreadPool();
        // The hop back to the main thread happens on failure too, so the awaiting range always resumes
        // there; a coroutine cannot await inside a handler, hence the stored error.
        std::exception_ptr error;
        try {
            co_await QuickSort(arr, left, right, std::move(comparer));
        } catch (...) {
            error = std::current_exception();
        }
        co_await Detail::ReturnToMainThread{};
        if (error)
            std::rethrow_exception(error);
    }
};

}  // namespace Orvane::Core
