#pragma once

#include <cstdint>
#include <iterator>
#include <span>

#include "Core/Utils/HashHelpers.h"
#include "Core/Utils/IntSlotTable.h"

namespace Orvane::Core {

// The int hash map without values: the same chains, free list, slot reuse and growth.
class IntHashSet : public Detail::IntSlotTable {
public:
    // Yields the members in ascending slot order.
    using Enumerator = Detail::SlotEnumerator<IntHashSet, true>;

    IntHashSet() : IntSlotTable(0) {}
    explicit IntHashSet(int32_t capacity) : IntSlotTable(capacity) {}

    Enumerator GetEnumerator() const { return Enumerator(*this); }

    // Range-for over the members.
    Detail::UsedSlotIterator<IntHashSet, true> begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }
};

// True when `value` was added, false when it was already a member.
inline bool Add(IntHashSet& hashSet, int32_t value) {
    if (hashSet.Find(value) >= 0)
        return false;
    if (hashSet.IsFull()) [[unlikely]]
        hashSet.Grow(HashHelpers::ExpandCapacity(hashSet.length), [](int32_t) {});
    hashSet.Link(value);
    return true;
}

// Whether `value` was a member.
inline bool Remove(IntHashSet& hashSet, int32_t value) {
    return hashSet.Unlink(value) >= 0;
}

inline bool Has(const IntHashSet& hashSet, int32_t key) {
    return hashSet.Find(key) >= 0;
}

// Writes every member once, in slot order, from array[0]; `array` must have room for `length`.
inline void CopyTo(const IntHashSet& hashSet, std::span<int32_t> array) {
    int32_t written = 0;
    for (int32_t slot = 0; slot < hashSet.lastIndex && written < hashSet.length; ++slot)
        if (hashSet.IsUsed(slot))
            array[written++] = hashSet.slots[slot].key;
}

inline void Clear(IntHashSet& hashSet) {
    hashSet.Reset();
}

}  // namespace Orvane::Core
