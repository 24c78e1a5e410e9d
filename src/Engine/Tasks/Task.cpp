#include "Engine/Tasks/Task.h"

#include <mutex>
#include <string>

#include "Engine/Log.h"
#include "Engine/Tasks/Cancellation.h"

namespace Orvane::Engine {
namespace {

std::mutex g_handlerMutex;
UnobservedFailureHandler g_handler;

void LogFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Unobserved task failure: ") + e.what());
    } catch (...) {
        Log::Error("Unobserved task failure: unknown error");
    }
}

}  // namespace

namespace detail {
char g_taskDoneMark;
char g_taskDetachedMark;

void ReportUnobservedFailure(std::exception_ptr error) noexcept {
    if (IsCancellation(error))
        return;
    UnobservedFailureHandler handler;
    {
        std::lock_guard lock(g_handlerMutex);
        handler = g_handler;
    }
    try {
        if (handler)
            handler(error);
        else
            LogFailure(error);
    } catch (...) {
        // A failing handler must not take the task machinery down with it.
        Log::Error("The unobserved task failure handler failed");
    }
}
}  // namespace detail

UnobservedFailureHandler SetUnobservedFailureHandler(UnobservedFailureHandler handler) {
    std::lock_guard lock(g_handlerMutex);
    std::swap(g_handler, handler);
    return handler;
}

bool IsCancellation(const std::exception_ptr& error) noexcept {
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

Task<void> CompletedTask() {
    co_return;
}

}  // namespace Orvane::Engine
