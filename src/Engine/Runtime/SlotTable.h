#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Orvane::Engine {

// One object slot per type, found in O(1) by an index that each type receives once per family (Tag).
// Owned objects are destroyed with the table, in the reverse order of their creation. The slots are made
// all at once and never move, so a slot filled on the main thread may be read from a worker while others
// are filled.
template <class Tag>
class SlotTable {
    static constexpr uint32_t kCapacity = 4096;
    // Each family counts from 0 so its tables stay dense.
    static inline std::atomic<uint32_t> counter_{0};
    // Runs before main, so an overflow ends the program at once rather than at some later lookup.
    static uint32_t NextIndex() {
        const uint32_t index = counter_.fetch_add(1, std::memory_order_relaxed);
        if (index >= kCapacity) [[unlikely]] {
            std::fputs("More slot types than a slot table holds: raise SlotTable::kCapacity\n", stderr);
            std::abort();
        }
        return index;
    }

public:
    // Slot types a family can hold; a game's context needs one per bin, configuration and model type.
    static constexpr uint32_t Capacity = kCapacity;

    // The index of T in this family, assigned before main and kept for the process (a table of types,
    // not of state).
    template <class T>
    static inline const uint32_t IndexOf = NextIndex();

    SlotTable() : slots_(new Slot[Capacity]()) {}
    SlotTable(const SlotTable&) = delete;
    SlotTable& operator=(const SlotTable&) = delete;
    ~SlotTable() { Clear(); }

    // Destroys the owned objects, newest first, and empties every slot.
    void Clear() {
        while (!owned_.empty()) {
            Owned last = owned_.back();
            owned_.pop_back();
            last.destroy(last.object);
        }
        std::fill(slots_.get(), slots_.get() + Capacity, Slot{});
    }

    // The slot's pointer: nullptr while unfilled or filled with nullptr.
    template <class T>
    T* Peek() const {
        return static_cast<T*>(slots_[IndexOf<T>].object);
    }

    // The slot's pointer and whether the slot was filled (by Set or by creation).
    template <class T>
    T* Find(bool& filled) const {
        const Slot& slot = slots_[IndexOf<T>];
        filled = slot.filled;
        return static_cast<T*>(slot.object);
    }

    template <class T>
    void Set(T* value) {
        Slot& slot = slots_[IndexOf<T>];
        slot.object = value;
        slot.filled = true;
    }

    // Fills the slot of T with a new object that the table owns.
    template <class T>
    T* Adopt(std::unique_ptr<T> value) {
        T* object = value.get();
        owned_.reserve(owned_.size() + 1);
        owned_.push_back(Owned{value.release(), [](void* p) { delete static_cast<T*>(p); }});
        Set<T>(object);
        return object;
    }

private:
    struct Slot {
        void* object = nullptr;
        bool filled = false;
    };
    struct Owned {
        void* object;
        void (*destroy)(void*);
    };

    std::unique_ptr<Slot[]> slots_;
    std::vector<Owned> owned_;
};

}  // namespace Orvane::Engine
