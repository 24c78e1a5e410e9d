/*
 * Owns the two equally long arrays of a chained hash table, from allocation through moves and
 * rehashing to release. Inline Grow builds larger arrays, then Commit relinks the chains and drops
 * the old ones. A capacity of 0 marks a table that owns neither.
 */
#include "Core/Utils/IntSlotTable.h"

#include <algorithm>
#include <utility>

#include "Core/Utils/HashHelpers.h"

namespace Orvane::Core::Detail {

IntSlotTable::IntSlotTable(int32_t requested)
    : length(0),
      capacity(HashHelpers::GetCapacity(requested) + 1),
      capacityMinusOne(capacity - 1),
      lastIndex(0),
      freeIndex(-1),
      buckets(ArrayHelpers::NewArray<int32_t>(capacity)),
      slots(nullptr) {
    // The destructor does not run when a constructor throws, so the buckets are freed here.
    try {
        slots = ArrayHelpers::NewArray<IntSlot>(capacity);
    } catch (...) {
        ArrayHelpers::DeleteArray(buckets, capacity);
        throw;
    }
}

// With mask 0 and the shared zero bucket, the source finds no key, and 0 == 0 makes IsFull() true,
// so insertion grows first.
IntSlotTable::IntSlotTable(IntSlotTable&& other) noexcept
    : length(std::exchange(other.length, 0)),
      capacity(std::exchange(other.capacity, 0)),
      capacityMinusOne(std::exchange(other.capacityMinusOne, 0)),
      lastIndex(std::exchange(other.lastIndex, 0)),
      freeIndex(std::exchange(other.freeIndex, -1)),
      buckets(std::exchange(other.buckets, emptyBucket)),
      slots(std::exchange(other.slots, nullptr)) {}

IntSlotTable& IntSlotTable::operator=(IntSlotTable&& other) noexcept {
    if (this != &other) {
        Release();
        length = std::exchange(other.length, 0);
        capacity = std::exchange(other.capacity, 0);
        capacityMinusOne = std::exchange(other.capacityMinusOne, 0);
        lastIndex = std::exchange(other.lastIndex, 0);
        freeIndex = std::exchange(other.freeIndex, -1);
        buckets = std::exchange(other.buckets, emptyBucket);
        slots = std::exchange(other.slots, nullptr);
    }
    return *this;
}

IntSlotTable::~IntSlotTable() {
    Release();
}

void IntSlotTable::Release() noexcept {
    if (capacity == 0)
        return;  // moved-from: nothing of its own
    ArrayHelpers::DeleteArray(buckets, capacity);
    ArrayHelpers::DeleteArray(slots, capacity);
}

void IntSlotTable::Commit(int32_t newMask, int32_t* newBuckets, IntSlot* newSlots) noexcept {
    // Ascending walk, each slot pushed in front of its chain: chains end up in descending slot order.
    for (int32_t slot = 0; slot < lastIndex; ++slot) {
        IntSlot& s = newSlots[slot];
        if (s.next < -1)
            continue;  // freed; growth only comes with an empty free list, but stay exact
        int32_t& head = newBuckets[s.key & newMask];
        // With mask 15, keys 1 and 17 in slots 0 and 1 share bucket 1: its head ends as 2, slot 1
        // links to 0, slot 0 to -1.
        s.next = head - 1;
        head = slot + 1;
    }
    // Must precede the new capacity, since the old arrays are deleted with their old size.
    Release();
    buckets = newBuckets;
    slots = newSlots;
    capacity = newMask + 1;
    capacityMinusOne = newMask;
}

void IntSlotTable::Reset() {
    // Unlink zeroes lastIndex only once the last chain is gone, so every bucket is already 0.
    if (lastIndex == 0)
        return;
    std::fill_n(buckets, capacity, 0);
    length = 0;
    lastIndex = 0;
    freeIndex = -1;
}

}  // namespace Orvane::Core::Detail
