#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

#include "Core/Utils/ArrayHelpers.h"
#include "Core/Utils/HashHelpers.h"
#include "Core/Utils/IntSlotTable.h"

namespace Orvane::Core {

// Maps int32 keys to values without allocating except when it grows. Callers may keep the slot index
// of an entry (from Add, Set, TryGetIndex or the enumerator) and read the value through it for as long
// as the key stays; growth keeps slot indices. `data` runs parallel to `slots`.
template <class T>
class IntHashMap : public Detail::IntSlotTable {
public:
    // Yields the slot indices of the entries, in ascending slot order.
    using Enumerator = Detail::SlotEnumerator<IntHashMap, false>;

    T* data;

    explicit IntHashMap(int32_t capacity) : IntSlotTable(capacity), data(nullptr) {
        data = ArrayHelpers::NewArray<T>(this->capacity);
    }
    IntHashMap(IntHashMap&& other) noexcept
        : IntSlotTable(std::move(other)), data(std::exchange(other.data, nullptr)) {}
    IntHashMap& operator=(IntHashMap&& other) noexcept {
        if (this != &other) {
            ArrayHelpers::DeleteArray(data, capacity);
            data = std::exchange(other.data, nullptr);
            IntSlotTable::operator=(std::move(other));
        }
        return *this;
    }
    ~IntHashMap() { ArrayHelpers::DeleteArray(data, capacity); }

    Enumerator GetEnumerator() const { return Enumerator(*this); }

    // Range-for over the slot indices of the entries.
    Detail::UsedSlotIterator<IntHashMap, false> begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }
};

namespace Detail {
template <class T, class U>
int32_t GrowAndInsert(IntHashMap<T>& hashMap, int32_t key, U&& value) {
    T copy(std::forward<U>(value));  // `value` may live in the array about to be replaced
    hashMap.Grow(HashHelpers::ExpandCapacity(hashMap.length), [&hashMap](int32_t newCapacity) {
        ArrayHelpers::Grow(hashMap.data, hashMap.capacity, newCapacity);
    });
    const int32_t slot = hashMap.Link(key);
    hashMap.data[slot] = std::move(copy);
    return slot;
}

// Inserts a key known to be absent and returns its slot.
template <class T, class U>
int32_t Insert(IntHashMap<T>& hashMap, int32_t key, U&& value) {
    if (hashMap.IsFull()) [[unlikely]]
        return GrowAndInsert(hashMap, key, std::forward<U>(value));
    const int32_t slot = hashMap.Link(key);
    hashMap.data[slot] = std::forward<U>(value);
    return slot;
}
}  // namespace Detail

template <class T, class U>
concept IntHashMapValue = std::assignable_from<T&, U&&> && std::constructible_from<T, U&&>;

// Inserts an absent key and gives its slot; for a present key changes nothing, gives -1, returns false.
template <class T, class U>
requires IntHashMapValue<T, U>
bool Add(IntHashMap<T>& hashMap, int32_t key, U&& value, int32_t& slotIndex) {
    if (hashMap.Find(key) >= 0) {
        slotIndex = -1;
        return false;
    }
    slotIndex = Detail::Insert(hashMap, key, std::forward<U>(value));
    return true;
}

// Overwrites the value of a present key or inserts an absent one; gives the slot either way.
template <class T, class U>
requires IntHashMapValue<T, U>
void Set(IntHashMap<T>& hashMap, int32_t key, U&& value, int32_t& slotIndex) {
    const int32_t slot = hashMap.Find(key);
    if (slot >= 0) {
        hashMap.data[slot] = std::forward<U>(value);
        slotIndex = slot;
    } else {
        slotIndex = Detail::Insert(hashMap, key, std::forward<U>(value));
    }
}

// Gives the removed value (moved out of its slot) and the slot it held; for an absent key the default
// value and -1, and returns false.
template <class T>
bool Remove(IntHashMap<T>& hashMap, int32_t key, T& lastValue, int32_t& idx) {
    idx = hashMap.Unlink(key);
    if (idx < 0) {
        lastValue = T{};
        return false;
    }
    lastValue = std::move(hashMap.data[idx]);
    return true;
}

template <class T>
bool Remove(IntHashMap<T>& hashMap, int32_t key, T& lastValue) {
    int32_t idx;
    return Remove(hashMap, key, lastValue, idx);
}

template <class T>
bool Has(const IntHashMap<T>& hashMap, int32_t key) {
    return hashMap.Find(key) >= 0;
}

template <class T>
bool TryGetValue(const IntHashMap<T>& hashMap, int32_t key, T& value) {
    const int32_t slot = hashMap.Find(key);
    if (slot < 0) {
        value = T{};
        return false;
    }
    value = hashMap.data[slot];
    return true;
}

template <class T>
T GetValueByKey(const IntHashMap<T>& hashMap, int32_t key) {
    const int32_t slot = hashMap.Find(key);
    return slot >= 0 ? hashMap.data[slot] : T{};
}

template <class T>
int32_t TryGetIndex(const IntHashMap<T>& hashMap, int32_t key) {
    return hashMap.Find(key);
}

// `index` must name a used slot; the reference stays valid until the map grows.
template <class T>
T& GetValueByIndex(IntHashMap<T>& hashMap, int32_t index) {
    return hashMap.data[index];
}

template <class T>
const T& GetValueByIndex(const IntHashMap<T>& hashMap, int32_t index) {
    return hashMap.data[index];
}

template <class T>
int32_t GetKeyByIndex(const IntHashMap<T>& hashMap, int32_t index) {
    return hashMap.slots[index].key;
}

// Writes the values in slot order from array[0]; `array` must have room for `length` of them.
template <class T>
void CopyTo(const IntHashMap<T>& hashMap, std::span<T> array) {
    int32_t written = 0;
    for (int32_t slot = 0; slot < hashMap.lastIndex && written < hashMap.length; ++slot)
        if (hashMap.IsUsed(slot))
            array[written++] = hashMap.data[slot];
}

// Removes every entry and resets every value to the default; the capacity stays.
template <class T>
void Clear(IntHashMap<T>& hashMap) {
    if (hashMap.lastIndex == 0)
        return;
    hashMap.Reset();
    for (int32_t i = 0; i < hashMap.capacity; ++i)
        hashMap.data[i] = T{};
}

}  // namespace Orvane::Core
