#pragma once

#include <cstdint>
#include <iterator>

#include "Core/Utils/ArrayHelpers.h"

namespace Orvane::Core::Detail {

struct IntSlot {
    int32_t key;
    // Used slot: the next slot of its bucket chain, -1 at the end (so >= -1).
    // Freed slot: FreeLink(next slot of the free list), always <= -2.
    int32_t next;
};

// A freed slot's `next` keeps its free-list link out of the range a chain link can take. The slot's
// state then never depends on its key, so every int32 key (negatives and both extremes included) is
// stored, found and walked alike. The mapping is its own inverse.
constexpr int32_t FreeLink(int32_t link) {
    return -3 - link;
}

// Read by lookups of a moved-from table: one empty bucket, never written.
inline int32_t emptyBucket[1] = {0};

// The chained int-key table under IntHashMap and IntHashSet. A key's bucket is its low bits (key AND
// capacityMinusOne) with no mixing; bucket heads hold slot + 1 (0 empty). Slots keep their index for
// as long as their key is present: growth copies them in place, freed slots are reused last-in
// first-out, and growth (fourfold) happens only when every slot is in use. Slots from `lastIndex` up
// have not been used since the table was last empty.
class IntSlotTable {
public:
    int32_t length;
    int32_t capacity;
    int32_t capacityMinusOne;
    int32_t lastIndex;
    int32_t freeIndex;
    int32_t* buckets;
    IntSlot* slots;

    // Rounds `requested` up with HashHelpers::GetCapacity: 3 or less gives 4 buckets, up to 15 gives 16.
    explicit IntSlotTable(int32_t requested);
    IntSlotTable(const IntSlotTable&) = delete;
    IntSlotTable& operator=(const IntSlotTable&) = delete;
    // The source is left empty with no storage; it grows again on its next insertion.
    IntSlotTable(IntSlotTable&& other) noexcept;
    IntSlotTable& operator=(IntSlotTable&& other) noexcept;
    ~IntSlotTable();

    // The slot holding `key`, or -1.
    int32_t Find(int32_t key) const {
        int32_t slot = buckets[key & capacityMinusOne] - 1;
        while (slot >= 0) {
            const IntSlot& s = slots[slot];
            if (s.key == key)
                return slot;
            slot = s.next;
        }
        return -1;
    }

    // Only meaningful below `lastIndex`.
    bool IsUsed(int32_t slot) const { return slots[slot].next >= -1; }

    // The first used slot at or after `from`, or `lastIndex` when there is none.
    int32_t NextUsed(int32_t from) const {
        while (from < lastIndex && !IsUsed(from))
            ++from;
        return from;
    }

    // One enumerator step: gives the first used slot at or after `index` and moves `index` past it;
    // when none is left, `index` becomes lastIndex + 1 and the result is false.
    bool Advance(int32_t& index, int32_t& slot) const {
        slot = NextUsed(index);
        if (slot < lastIndex) {
            index = slot + 1;
            return true;
        }
        index = lastIndex + 1;
        return false;
    }

    // True when an insertion has to grow first.
    bool IsFull() const { return freeIndex < 0 && lastIndex == capacity; }

    // Takes a slot for an absent key (the most recently freed one, else the next unused one) and puts
    // it first in its bucket's chain. Requires !IsFull().
    int32_t Link(int32_t key) {
        int32_t slot;
        if (freeIndex >= 0) {
            slot = freeIndex;
            freeIndex = FreeLink(slots[slot].next);
        } else {
            slot = lastIndex++;
        }
        int32_t& head = buckets[key & capacityMinusOne];
        slots[slot] = IntSlot{key, head - 1};
        head = slot + 1;
        ++length;
        return slot;
    }

    // Takes `key` out of its chain and frees its slot; returns the slot, or -1 when absent. A table that
    // becomes empty starts over from slot 0.
    int32_t Unlink(int32_t key) {
        int32_t& head = buckets[key & capacityMinusOne];
        int32_t previous = -1;
        int32_t slot = head - 1;
        while (slot >= 0) {
            IntSlot& s = slots[slot];
            if (s.key == key) {
                if (previous < 0)
                    head = s.next + 1;
                else
                    slots[previous].next = s.next;
                s.next = FreeLink(freeIndex);
                if (--length == 0) {
                    lastIndex = 0;
                    freeIndex = -1;
                } else {
                    freeIndex = slot;
                }
                return slot;
            }
            previous = slot;
            slot = s.next;
        }
        return -1;
    }

    // Grows to the mask `newMask` (fourfold). `growExtra(newCapacity)` grows the owner's parallel
    // arrays; it runs after this table's new arrays exist and before anything is committed, and must
    // leave its own arrays unchanged if it throws. A failure anywhere leaves the table as it was.
    template <class GrowExtra>
    void Grow(int32_t newMask, GrowExtra&& growExtra) {
        const int32_t newCapacity = newMask + 1;
        int32_t* newBuckets = ArrayHelpers::NewArray<int32_t>(newCapacity);
        IntSlot* newSlots = nullptr;
        try {
            newSlots = ArrayHelpers::NewArray<IntSlot>(newCapacity, slots, lastIndex);
            growExtra(newCapacity);
        } catch (...) {
            ArrayHelpers::DeleteArray(newSlots, newCapacity);
            ArrayHelpers::DeleteArray(newBuckets, newCapacity);
            throw;
        }
        Commit(newMask, newBuckets, newSlots);
    }

    // Empties the table, keeping its capacity.
    void Reset();

private:
    void Commit(int32_t newMask, int32_t* newBuckets, IntSlot* newSlots) noexcept;
    void Release() noexcept;
};

// The enumerator of the map (slot indices) and of the set (members, YieldKeys), in ascending slot
// order. A value type: walking allocates nothing.
template <class Table, bool YieldKeys>
struct SlotEnumerator {
    const Table* table;
    int32_t index;
    int32_t current;

    explicit SlotEnumerator(const Table& owner) : table(&owner), index(0), current(0) {}
    bool MoveNext() {
        int32_t slot;
        const bool found = table->Advance(index, slot);
        current = !found ? 0 : YieldKeys ? table->slots[slot].key : slot;
        return found;
    }
    int32_t Current() const { return current; }
    void Reset() {
        index = 0;
        current = 0;
    }
    void Dispose() {}
};

// Walks the used slots in ascending order, re-reading `lastIndex` at every step.
template <class Table, bool YieldKeys>
class UsedSlotIterator {
public:
    using difference_type = std::ptrdiff_t;
    using value_type = int32_t;

    UsedSlotIterator() = default;
    UsedSlotIterator(const Table* table, int32_t slot) : table_(table), slot_(table->NextUsed(slot)) {}
    int32_t operator*() const {
        if constexpr (YieldKeys)
            return table_->slots[slot_].key;
        else
            return slot_;
    }
    UsedSlotIterator& operator++() {
        slot_ = table_->NextUsed(slot_ + 1);
        return *this;
    }
    UsedSlotIterator operator++(int) {
        UsedSlotIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(std::default_sentinel_t) const { return slot_ >= table_->lastIndex; }

private:
    const Table* table_ = nullptr;
    int32_t slot_ = 0;
};

}  // namespace Orvane::Core::Detail
