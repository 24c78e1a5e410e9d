#pragma once

#include <array>
#include <cstdint>

namespace Orvane::Core::HashHelpers {

// Every entry is one less than a power of four, so the int hash map uses an entry directly as its
// bucket mask while the list uses it as a capacity.
inline constexpr std::array<int32_t, 11> capacitySizes{3,     15,    63,     255,     1023,   4095,
                                                       16383, 65535, 262143, 1048575, 4194303};

// The first table entry not below `min` (3 for anything up to 3, negatives included). Above the last
// entry it logs "Capacity is too big" and throws std::length_error with that message.
int32_t GetCapacity(int32_t min);

// GetCapacity(2 * oldSize), without 32-bit overflow for huge sizes.
int32_t ExpandCapacity(int32_t oldSize);

}  // namespace Orvane::Core::HashHelpers
