#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Utils/ArrayHelpers.h"
#include "Core/Utils/HashHelpers.h"

namespace Orvane::Core {

namespace Detail {
// Walks by index and re-reads the owner's length and array at every step, so a loop body may add to
// the list (and make it grow) without leaving the iterator dangling.
template <class Owner, class Reference>
class IndexIterator {
public:
    using difference_type = std::ptrdiff_t;
    using value_type = std::remove_cvref_t<Reference>;

    IndexIterator() = default;
    IndexIterator(Owner* owner, int32_t index) : owner_(owner), index_(index) {}
    Reference operator*() const { return owner_->data[index_]; }
    IndexIterator& operator++() {
        ++index_;
        return *this;
    }
    IndexIterator operator++(int) {
        IndexIterator before = *this;
        ++index_;
        return before;
    }
    bool operator==(std::default_sentinel_t) const { return index_ >= owner_->length; }

private:
    Owner* owner_ = nullptr;
    int32_t index_ = 0;
};
}  // namespace Detail

// Asks a List for no array until its first addition (see List's constructor).
inline constexpr struct ListWithoutArrayTag {
} ListWithoutArray{};

// Where a List's arrays come from: plain heap arrays, unless the list is given another source with the
// same operations (the save tree keeps its lists' arrays in the tree's memory).
template <class T>
struct HeapArrays {
    T* New(int32_t size) const { return ArrayHelpers::NewArray<T>(size); }
    T* Copy(int32_t size, const T* source, int32_t count) const {
        return ArrayHelpers::NewArray<T>(size, source, count);
    }
    void Grow(T*& array, int32_t oldSize, int32_t newSize) const {
        ArrayHelpers::Grow(array, oldSize, newSize);
    }
    void Delete(T* array, int32_t size) const noexcept { ArrayHelpers::DeleteArray(array, size); }
};

// The game's growable array list. Its fields are open: hot code reads `data` from 0 up to `length`
// directly. Every slot of `data` below `capacity` holds a live T (spare slots the default value), so
// `Add(list)` hands out an index the caller simply assigns into. The array only ever grows.
// A moved-from list is empty with capacity 0 and grows to 3 on its next addition.
template <class T, class EqualityComparer = std::equal_to<T>, class Arrays = HeapArrays<T>>
class List {
public:
    struct ResultSwap {
        int32_t oldIndex = 0;
        int32_t newIndex = 0;
        bool operator==(const ResultSwap&) const = default;
    };

    // Copies each element it steps over into `current`; a value type, so walking allocates nothing.
    struct Enumerator {
        const List* list;
        T current;
        int32_t index;

        explicit Enumerator(const List& owner) : list(&owner), current(), index(0) {}
        bool MoveNext() {
            if (index >= list->length)
                return false;
            current = list->data[index];
            ++index;
            return true;
        }
        const T& Current() const { return current; }
        void Reset() {
            index = 0;
            current = T{};
        }
        void Dispose() {}
    };

    T* data;
    int32_t length;
    int32_t capacity;
    [[no_unique_address]] EqualityComparer comparer;
    [[no_unique_address]] Arrays arrays;

    List() : List(EqualityComparer{}) {}
    explicit List(EqualityComparer equalityComparer)
        : data(nullptr),
          length(0),
          capacity(HashHelpers::capacitySizes[0]),
          comparer(std::move(equalityComparer)) {
        data = arrays.New(capacity);
    }
    // Starts as a moved-from list does, empty with capacity 0, and makes the usual first array on its
    // first addition: for lists that mostly stay empty, of which a save holds hundreds.
    explicit List(ListWithoutArrayTag, Arrays source = Arrays())
        : data(nullptr), length(0), capacity(0), comparer(), arrays(std::move(source)) {}
    // Rounds up to the capacity table; above its last entry this throws "Capacity is too big".
    explicit List(int32_t initialCapacity)
        : data(nullptr), length(0), capacity(HashHelpers::GetCapacity(initialCapacity)), comparer() {
        data = arrays.New(capacity);
    }
    List(const List& other)
        : data(nullptr),
          length(other.length),
          capacity(other.capacity),
          comparer(other.comparer),
          arrays(other.arrays) {
        data = arrays.Copy(other.capacity, other.data, other.length);
    }
    List(List&& other) noexcept
        : data(std::exchange(other.data, nullptr)),
          length(std::exchange(other.length, 0)),
          capacity(std::exchange(other.capacity, 0)),
          comparer(other.comparer),
          arrays(other.arrays) {}
    List& operator=(const List& other) {
        if (this != &other) {
            List copy(other);
            swap(copy);
        }
        return *this;
    }
    List& operator=(List&& other) noexcept {
        if (this != &other) {
            List taken(std::move(other));
            swap(taken);
        }
        return *this;
    }
    ~List() { arrays.Delete(data, capacity); }

    Enumerator GetEnumerator() const { return Enumerator(*this); }

    // Range-for over the elements in use, by reference.
    Detail::IndexIterator<List, T&> begin() { return {this, 0}; }
    Detail::IndexIterator<const List, const T&> begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    void swap(List& other) noexcept {
        std::swap(data, other.data);
        std::swap(length, other.length);
        std::swap(capacity, other.capacity);
        std::swap(comparer, other.comparer);
        std::swap(arrays, other.arrays);
    }
};

// A value-type predicate for `Find`: features write small structs with a `Check` so finding needs no
// allocation and no indirect call.
template <class P, class T>
concept IPredicate = requires(P& predicate, const T& value) {
    { predicate.Check(value) } -> std::convertible_to<bool>;
};

namespace Detail {
inline int32_t Doubled(int32_t capacity) {
    return capacity > 0 ? capacity * 2 : HashHelpers::capacitySizes[0];
}

template <class T, class E, class A>
void Reallocate(List<T, E, A>& list, int32_t newCapacity) {
    list.arrays.Grow(list.data, list.capacity, newCapacity);
    list.capacity = newCapacity;
}

// Kept out of line so the additions that do not grow stay small enough to inline into hot loops.
template <class T, class E, class A>
[[gnu::noinline]] void Double(List<T, E, A>& list) {
    Reallocate(list, Doubled(list.capacity));
}

template <class T, class E, class A, class U>
void AppendRange(List<T, E, A>& list, const U* source, int32_t count) {
    if (count <= 0)
        return;
    const int32_t needed = list.length + count;
    if (needed > list.capacity) {
        int32_t newCapacity = Doubled(list.capacity);
        while (newCapacity < needed)
            newCapacity *= 2;
        if constexpr (std::is_same_v<U, T>) {
            // The source may be this list's own array (a list appended to itself); follow it.
            const std::less<const T*> before;
            const bool inside = !before(source, list.data) && before(source, list.data + list.capacity);
            const std::ptrdiff_t offset = inside ? source - list.data : 0;
            Reallocate(list, newCapacity);
            if (inside)
                source = list.data + offset;
        } else {
            Reallocate(list, newCapacity);
        }
    }
    if constexpr (std::is_same_v<U, T>) {
        std::copy_n(source, count, list.data + list.length);
    } else {
        for (int32_t i = 0; i < count; ++i)
            list.data[list.length + i] = static_cast<T>(source[i]);
    }
    list.length = needed;
}
}  // namespace Detail

// Reserves the next slot and returns its index; the caller assigns the element into `data`. The list
// doubles as soon as it fills, so at least one slot stays spare. Take the index first:
// `list.data[Add(list)] = v` reads `data` before the call may replace it.
template <class T, class E, class A>
int32_t Add(List<T, E, A>& list) {
    const int32_t index = list.length;
    if (index + 1 >= list.capacity)
        Detail::Reallocate(list, Detail::Doubled(list.capacity));
    list.length = index + 1;
    return index;
}

// Appends a copy of `value` (moved in when given a temporary). Doubles only when the list is already
// full, so it may leave the list full.
template <class T, class E, class A>
int32_t Add(List<T, E, A>& list, std::type_identity_t<T> value) {
    const int32_t index = list.length;
    if (index == list.capacity)
        Detail::Reallocate(list, Detail::Doubled(list.capacity));
    list.data[index] = std::move(value);
    list.length = index + 1;
    return index;
}

// The by-reference form, called as `Add(list, std::ref(value))`: grows like `Add(list)`.
template <class T, class E, class A>
int32_t Add(List<T, E, A>& list, std::reference_wrapper<T> value) {
    const int32_t index = list.length;
    if (index + 1 >= list.capacity) {
        T copy(value.get());  // `value` may live in the array about to be replaced
        Detail::Double(list);
        list.data[index] = std::move(copy);
    } else {
        list.data[index] = value.get();
    }
    list.length = index + 1;
    return index;
}

// Appends the elements in use of `other`, which may be `list` itself (its content then appears twice).
template <class T, class E, class A, class E2, class A2>
void AddListRange(List<T, E, A>& list, const List<T, E2, A2>& other) {
    Detail::AppendRange(list, other.data, other.length);
}

template <class T, class E, class A, class E2, class A2>
void AddArrayRange(List<T, E, A>& list, const List<T, E2, A2>& other) {
    Detail::AppendRange(list, other.data, other.length);
}

// Any contiguous array whose elements convert to T (a pointer to a derived type, say).
template <class T, class E, class A, class Array>
requires std::ranges::contiguous_range<const Array&> && std::ranges::sized_range<const Array&> &&
    std::convertible_to<std::ranges::range_reference_t<const Array&>, T>
void AddArrayRange(List<T, E, A>& list, const Array& array) {
    Detail::AppendRange(list, std::ranges::data(array), static_cast<int32_t>(std::ranges::size(array)));
}

template <class T, class E, class A, class Comparer>
int32_t IndexOf(const List<T, E, A>& list, const std::type_identity_t<T>& value,
                const Comparer& equalityComparer) {
    return ArrayHelpers::IndexOf(std::span<const T>(list.data, list.length), value, equalityComparer);
}

template <class T, class E, class A>
int32_t IndexOf(const List<T, E, A>& list, const std::type_identity_t<T>& value) {
    return IndexOf(list, value, list.comparer);
}

// Keeps the order of the rest; the freed last slot goes back to the default value.
template <class T, class E, class A>
void RemoveAt(List<T, E, A>& list, int32_t index) {
    --list.length;
    std::move(list.data + index + 1, list.data + list.length + 1, list.data + index);
    list.data[list.length] = T{};
}

// Moves the last element into `index`. The vacated slot is left as it is (no write to spare memory).
template <class T, class E, class A>
bool RemoveAtSwap(List<T, E, A>& list, int32_t index, typename List<T, E, A>::ResultSwap& swap) {
    const int32_t last = --list.length;
    if (last == 0) {
        swap = {0, 0};
        return false;
    }
    if (index != last)
        list.data[index] = std::move(list.data[last]);
    swap = {last, index};
    return true;
}

template <class T, class E, class A>
void Remove(List<T, E, A>& list, const std::type_identity_t<T>& value) {
    const int32_t index = IndexOf(list, value);
    if (index >= 0)
        RemoveAt(list, index);
}

template <class T, class E, class A>
void RemoveSwap(List<T, E, A>& list, const std::type_identity_t<T>& value,
                typename List<T, E, A>::ResultSwap& swap) {
    const int32_t index = IndexOf(list, value);
    if (index >= 0)
        RemoveAtSwap(list, index, swap);
    else
        swap = {0, 0};
}

template <class T, class E, class A>
void Clear(List<T, E, A>& list) {
    for (int32_t i = 0; i < list.length; ++i)
        list.data[i] = T{};
    list.length = 0;
}

// Not stable. `comparer(a, b)` is a strict "a before b" ordering, as for std::sort.
template <class T, class E, class A>
void Sort(List<T, E, A>& list) {
    std::sort(list.data, list.data + list.length);
}

template <class T, class E, class A, class Comparer>
void Sort(List<T, E, A>& list, Comparer comparer) {
    std::sort(list.data, list.data + list.length, comparer);
}

template <class T, class E, class A>
void Sort(List<T, E, A>& list, int32_t index, int32_t len) {
    std::sort(list.data + index, list.data + index + len);
}

template <class T, class E, class A>
std::vector<T> ToArray(const List<T, E, A>& list) {
    return std::vector<T>(list.data, list.data + list.length);
}

template <class T, class E, class A, class Predicate>
requires IPredicate<std::remove_cvref_t<Predicate>, T>
bool Find(const List<T, E, A>& list, Predicate&& predicate, T& value, int32_t& idx) {
    for (int32_t i = 0; i < list.length; ++i) {
        if (predicate.Check(list.data[i])) {
            value = list.data[i];
            idx = i;
            return true;
        }
    }
    value = T{};
    idx = -1;
    return false;
}

// Exchanges the two elements.
template <class T, class E, class A>
void Swap(List<T, E, A>& list, int32_t source, int32_t destination) {
    std::swap(list.data[source], list.data[destination]);
}

}  // namespace Orvane::Core
