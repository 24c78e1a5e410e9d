#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {

// Completes when the last of the tasks has completed. When some failed, it fails with the failure of
// the first of them in the given order, after all have ended.
inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr firstError;
    for (Task<void>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

// The results in the order of the tasks.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr firstError;
    std::vector<T> results;
    results.reserve(tasks.size());
    for (Task<T>& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
    co_return results;
}

template <class... Rest>
requires(std::is_same_v<Rest, Task<void>>&&...) Task<void> WhenAll(Task<void> first, Rest... rest) {
    std::vector<Task<void>> tasks;
    tasks.reserve(1 + sizeof...(Rest));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAll(std::move(tasks));
}

}  // namespace Orvane::Engine
