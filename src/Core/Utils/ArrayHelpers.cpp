/*
 * Scans an int array from the front, so duplicates give the lowest index and an empty span -1.
 */
#include "Core/Utils/ArrayHelpers.h"

namespace Orvane::Core::ArrayHelpers {

int32_t IndexOfUnsafeInt(std::span<const int32_t> array, int32_t value) {
    const int32_t size = static_cast<int32_t>(array.size());
    for (int32_t i = 0; i < size; ++i)
        if (array[i] == value)
            return i;
    return -1;
}

}  // namespace Orvane::Core::ArrayHelpers
