#pragma once

#include <cstdint>

namespace Orvane::Tests {

// Counts calls of the global operator new on the calling thread while a scope is alive.
// The test program replaces operator new for this; the count covers every array and object form.
class AllocationScope {
public:
    AllocationScope();
    ~AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;
    int64_t Count() const;

private:
    int64_t start_;
    bool wasCounting_;
};

}  // namespace Orvane::Tests
