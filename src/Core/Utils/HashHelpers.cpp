/*
 * Rounds sizes up to a table entry; the scan takes the first fit, so the table must stay
 * ascending.
 */
#include "Core/Utils/HashHelpers.h"

#include <stdexcept>

#include "Engine/Log.h"

namespace Orvane::Core::HashHelpers {

namespace {
int32_t CapacityFor(int64_t min) {
    for (int32_t size : capacitySizes)
        if (size >= min)
            return size;
    constexpr const char* message = "Capacity is too big";
    Engine::Log::Error(message);
    throw std::length_error(message);
}
}  // namespace

int32_t GetCapacity(int32_t min) {
    return CapacityFor(min);
}

int32_t ExpandCapacity(int32_t oldSize) {
    // An old size of 15 asks for 30 and gets 63.
    return CapacityFor(int64_t{oldSize} * 2);
}

}  // namespace Orvane::Core::HashHelpers
