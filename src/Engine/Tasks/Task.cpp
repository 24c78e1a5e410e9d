#include "Engine/Tasks/Task.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>
#include <string>

#include "Engine/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ORVANE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ORVANE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ORVANE_POISON(p, n) ((void)(p), (void)(n))
#define ORVANE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif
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

namespace {
constexpr std::size_t kFrameGranule = 64;
constexpr std::size_t kFrameClasses = 32;  // frames up to 2 KiB are pooled
constexpr int kFramesKeptPerClass = 256;

struct FreeFrameNode {
    FreeFrameNode* next;
};

// Lives per thread; a frame freed on another thread than the one that made it simply joins the freeing
// thread's list. What is cached goes back to the heap when the thread ends.
// Trivially destroyed, so frames freed by static destructors after the cache below is gone still see it.
thread_local bool t_framesGone = false;

struct FrameCache {
    std::array<FreeFrameNode*, kFrameClasses> heads{};
    std::array<int, kFrameClasses> counts{};
    ~FrameCache() {
        t_framesGone = true;
        for (std::size_t cls = 0; cls < kFrameClasses; ++cls) {
            while (FreeFrameNode* head = heads[cls]) {
                ORVANE_UNPOISON(head, cls * kFrameGranule);
                heads[cls] = head->next;
                ::operator delete(head);
            }
        }
    }
};

thread_local FrameCache t_frames;

}  // namespace

std::size_t FrameClass(std::size_t size) {
    return std::max<std::size_t>(1, (size + kFrameGranule - 1) / kFrameGranule);
}

void* AllocateFrame(std::size_t size) {
    const std::size_t cls = FrameClass(size);
    if (cls >= kFrameClasses || t_framesGone)
        return ::operator new(size);
    if (FreeFrameNode* node = t_frames.heads[cls]) {
        ORVANE_UNPOISON(node, cls * kFrameGranule);
        t_frames.heads[cls] = node->next;
        --t_frames.counts[cls];
        return node;
    }
    return ::operator new(cls* kFrameGranule);
}

void FreeFrame(void* frame, std::size_t size) noexcept {
    const std::size_t cls = FrameClass(size);
    if (cls >= kFrameClasses || t_framesGone || t_frames.counts[cls] >= kFramesKeptPerClass) {
        ::operator delete(frame);
        return;
    }
    t_frames.heads[cls] = new (frame) FreeFrameNode{t_frames.heads[cls]};
    ++t_frames.counts[cls];
    // A cached frame stays poisoned past its link, so a use after the task ended is still caught.
    ORVANE_POISON(static_cast<char*>(frame) + sizeof(FreeFrameNode),
                  cls * kFrameGranule - sizeof(FreeFrameNode));
}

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
