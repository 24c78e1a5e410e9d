#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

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

// Sorts a list in place with a three-way quicksort whose two sides of every long range run as tasks on
// the frame driver's thread pool, each handing its completion back to the main thread, so one sort spans
// several frames. Needs a running FrameDriver; await it on the main thread.
// While it runs nothing else may change or resize the list, the list must outlive the sort, and the
// comparer (copied into every task) must be safe to call from several threads at once. Not stable; the
// pivot is the first element of a range. A comparer's exception ends the sort with that exception.
//
// A side shorter than SequentialCutoff is sorted by the same partition steps on the thread that split
// its parent, so the result, the order of equal elements included, is exactly that of the plain
// recursive form whichever thread sorts a range.
//
// No task ever blocks a worker: a range awaits its sides by suspending, so the pool cannot deadlock
// however deep the ranges nest.
class ThreadedQuickSort {
public:
    // Below this a trip through the pool and back costs more than sorting the range where it is.
    static constexpr int32_t SequentialCutoff = 1024;

    template <class T, class E, IComparer<T> Comparer>
    static Engine::Task<void> ParallelQuickSort(List<T, E>& arr, Comparer comparer) {
        const int32_t length = arr.length;
        co_await QuickSort(arr, 0, length - 1, std::move(comparer));
    }

    // Sorts the elements from `left` to `right`, both included. A long range is partitioned on the
    // calling thread and its long sides go to pool workers; a short one is sorted at once.
    template <class T, class E, IComparer<T> Comparer>
    static Engine::Task<void> QuickSort(List<T, E>& arr, int32_t left, int32_t right, Comparer comparer) {
        if (IsShort(left, right)) {
            SortHere(arr, left, right, comparer);
            co_return;
        }
        int32_t lt = 0;
        int32_t gt = 0;
        Partition(arr, left, right, comparer, lt, gt);
        // The longer side starts first, so it is under way on a worker while a short one is sorted here.
        int32_t firstLeft = left;
        int32_t firstRight = lt - 1;
        int32_t secondLeft = gt + 1;
        int32_t secondRight = right;
        if (firstRight - firstLeft < secondRight - secondLeft) {
            std::swap(firstLeft, secondLeft);
            std::swap(firstRight, secondRight);
        }
        Engine::Task<void> first = SortSide(arr, firstLeft, firstRight, comparer);
        Engine::Task<void> second = SortSide(arr, secondLeft, secondRight, comparer);
        co_await Engine::WhenAll(std::move(first), std::move(second));
    }

    template <class T, class E>
    static void Swap(List<T, E>& a, int32_t i, int32_t j) {
        Core::Swap(a, i, j);
    }

private:
    static bool IsShort(int32_t left, int32_t right) { return int64_t{right} - left + 1 < SequentialCutoff; }

    // The pivot is the first element: afterwards [left, lt) sorts below it, [lt, gt] with it and
    // (gt, right] above it.
    template <class T, class E, class Comparer>
    static void Partition(List<T, E>& arr, int32_t left, int32_t right, Comparer& comparer, int32_t& lt,
                          int32_t& gt) {
        const T pivot = arr.data[left];
        int32_t below = left;
        int32_t above = right;
        int32_t i = left + 1;
        while (i <= above) {
            const int order = comparer.Compare(arr.data[i], pivot);
            if (order < 0) {
                Swap(arr, below, i);
                ++below;
                ++i;
            } else if (order > 0) {
                Swap(arr, i, above);
                --above;
            } else {
                ++i;
            }
        }
        lt = below;
        gt = above;
    }

    // The shorter side by recursion and the longer in the loop: the stack stays logarithmic even where
    // the first-element pivot nests one range per element (a sorted or reversed list).
    template <class T, class E, class Comparer>
    static void SortHere(List<T, E>& arr, int32_t left, int32_t right, Comparer& comparer) {
        while (left < right) {
            int32_t lt = 0;
            int32_t gt = 0;
            Partition(arr, left, right, comparer, lt, gt);
            if (lt - left < right - gt) {
                SortHere(arr, left, lt - 1, comparer);
                left = gt + 1;
            } else {
                SortHere(arr, gt + 1, right, comparer);
                right = lt - 1;
            }
        }
    }

    // A short side ends here before this returns; a long one is sorted on a pool worker.
    template <class T, class E, class Comparer>
    static Engine::Task<void> SortSide(List<T, E>& arr, int32_t left, int32_t right, Comparer comparer) {
        if (IsShort(left, right)) {
            SortHere(arr, left, right, comparer);
            co_return;
        }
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
