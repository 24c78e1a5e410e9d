/*
 * Replaces the global allocation operators so that a test can count how often its own thread
 * allocates. The throwing and nothrow forms defined here go through one helper, which adds to a
 * per-thread counter while a scope has counting switched on. A scope remembers the counter at its
 * start and reports the difference, so the counter is not reset.
 */
#include "Support/AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
thread_local bool t_counting = false;
thread_local int64_t t_allocations = 0;

void* CountedAlloc(std::size_t size, std::size_t alignment) {
    if (t_counting)
        ++t_allocations;
    // A request for zero bytes must still give a usable pointer, while malloc(0) may return null
    // and would look like a failure here.
    if (size == 0)
        size = 1;
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 40
    // bytes at 32 become 71 / 32 * 32 = 64. Plain forms pass 0 and go to malloc.
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p)
        throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(std::size_t size) {
    return CountedAlloc(size, 0);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size, 0);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return CountedAlloc(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return CountedAlloc(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    // free takes memory from both malloc and aligned_alloc, so the delete forms need no size or
    // alignment.
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace Orvane::Tests {

AllocationScope::AllocationScope() : start_(t_allocations), wasCounting_(t_counting) {
    t_counting = true;
}
AllocationScope::~AllocationScope() {
    // Restoring the earlier flag instead of clearing it lets an outer scope go on counting after
    // an inner one ends.
    t_counting = wasCounting_;
}
int64_t AllocationScope::Count() const {
    return t_allocations - start_;
}

}  // namespace Orvane::Tests
