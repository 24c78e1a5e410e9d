#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

namespace Orvane::Core::ArrayHelpers {

// The collections keep plain heap arrays whose every slot holds a live T (spare slots hold the
// default value), so callers may assign into any slot below the capacity. NewArray, Grow and
// DeleteArray are the only places that allocate, construct and destroy those arrays.

namespace Detail {
inline constexpr bool IsOverAligned(std::size_t alignment) {
    return alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
}

template <class T>
T* Allocate(int32_t size) {
    const std::size_t bytes = sizeof(T) * static_cast<std::size_t>(size);
    if constexpr (IsOverAligned(alignof(T)))
        return static_cast<T*>(::operator new (bytes, std::align_val_t{alignof(T)}));
    else
        return static_cast<T*>(::operator new(bytes));
}

template <class T>
void Deallocate(T* array) noexcept {
    if constexpr (IsOverAligned(alignof(T)))
        ::operator delete (array, std::align_val_t{alignof(T)});
    else
        ::operator delete(array);
}

// An array of `size` slots: the first `count` built by `fillHead` (which cleans up after itself if it
// throws), the rest value-initialised. The tail goes first so a throwing default constructor leaves
// the source of `fillHead` untouched.
template <class T, class FillHead>
T* Build(int32_t size, int32_t count, FillHead&& fillHead) {
    T* array = Allocate<T>(size);
    try {
        std::uninitialized_value_construct(array + count, array + size);
    } catch (...) {
        Deallocate(array);
        throw;
    }
    try {
        fillHead(array);
    } catch (...) {
        std::destroy(array + count, array + size);
        Deallocate(array);
        throw;
    }
    return array;
}
}  // namespace Detail

// `size` value-initialised elements.
template <class T>
T* NewArray(int32_t size) {
    return Detail::Build<T>(size, 0, [](T*) {});
}

// `size` elements, the first `count` copied from `source`, the rest value-initialised.
template <class T>
T* NewArray(int32_t size, const T* source, int32_t count) {
    return Detail::Build<T>(size, count, [&](T* array) { std::uninitialized_copy_n(source, count, array); });
}

template <class T>
void DeleteArray(T* array, int32_t size) noexcept {
    if (!array)
        return;
    std::destroy_n(array, size);
    Detail::Deallocate(array);
}

// Replaces `array` (of `oldSize` elements) by one of `newSize` >= oldSize with the old elements at its
// front. Elements are moved when that cannot throw, else copied, so a failure keeps the old array.
template <class T>
void Grow(T*& array, int32_t oldSize, int32_t newSize) {
    T* old = array;
    T* fresh = Detail::Build<T>(newSize, oldSize, [&](T* target) {
        if constexpr (std::is_nothrow_move_constructible_v<T> || !std::is_copy_constructible_v<T>)
            std::uninitialized_move_n(old, oldSize, target);
        else
            std::uninitialized_copy_n(old, oldSize, target);
    });
    DeleteArray(old, oldSize);
    array = fresh;
}

// First index of the whole array holding `value`, or -1.
int32_t IndexOfUnsafeInt(std::span<const int32_t> array, int32_t value);

// First index of the whole array whose element `comparer(element, value)` reports equal, or -1.
template <class T, class Comparer>
int32_t IndexOf(std::span<const std::type_identity_t<T>> array, const T& value, const Comparer& comparer) {
    const int32_t size = static_cast<int32_t>(array.size());
    for (int32_t i = 0; i < size; ++i)
        if (comparer(array[i], value))
            return i;
    return -1;
}

}  // namespace Orvane::Core::ArrayHelpers
