#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvane::Features::SpatialHashing {

// A set of non-owning, non-null pointers with open addressing. Clearing keeps the table, so a set that
// is filled and emptied again and again allocates only while it grows.
template <class T>
class PointerSet {
public:
    // True when `value` was added, false when it was already a member.
    bool Add(T* value) {
        if ((count_ + 1) * 2 > slots_.size())
            Grow();
        size_t slot = Home(value);
        while (slots_[slot] != nullptr) {
            if (slots_[slot] == value)
                return false;
            slot = (slot + 1) & (slots_.size() - 1);
        }
        slots_[slot] = value;
        ++count_;
        return true;
    }

    bool Has(const T* value) const {
        if (count_ == 0)
            return false;
        for (size_t slot = Home(value); slots_[slot] != nullptr; slot = (slot + 1) & (slots_.size() - 1)) {
            if (slots_[slot] == value)
                return true;
        }
        return false;
    }

    void Clear() {
        if (count_ == 0)
            return;
        std::fill(slots_.begin(), slots_.end(), nullptr);
        count_ = 0;
    }

    size_t Count() const noexcept { return count_; }

private:
    // Fibonacci hashing spreads the aligned (low-zero) bits of an address over the whole table.
    size_t Home(const T* value) const {
        const uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(value));
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    void Grow() {
        std::vector<T*> old(std::max<size_t>(slots_.size() * 2, 8), nullptr);
        old.swap(slots_);
        shift_ = 64 - std::countr_zero(slots_.size());
        count_ = 0;
        for (T* value : old) {
            if (value != nullptr)
                Add(value);
        }
    }

    std::vector<T*> slots_;  // a power of two in size; nullptr marks a free slot
    size_t count_ = 0;
    int shift_ = 63;
};

}  // namespace Orvane::Features::SpatialHashing
