#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Orvane::Engine {

// One object slot per type, found in O(1) by an index that each type receives once per family (Tag).
// Owned objects are destroyed with the table, in the reverse order of their creation. Slots never move
// once made, so a slot found on the main thread may be read from a worker while others are added.
template <class Tag>
class SlotTable {
public:
    // The index of T in this family, assigned on first use and kept for the process (a table of types,
    // not of state).
    template <class T>
    static uint32_t IndexOf() {
        static const uint32_t index = counter_.fetch_add(1, std::memory_order_relaxed);
        return index;
    }

    SlotTable() = default;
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
        for (auto& chunk : chunks_)
            chunk.reset();
    }

    // The slot's pointer and whether the slot was filled (by Set or by creation).
    template <class T>
    T* Find(bool& filled) const {
        const Slot* slot = Peek(IndexOf<T>());
        filled = slot != nullptr && slot->filled;
        return slot != nullptr ? static_cast<T*>(slot->object) : nullptr;
    }

    template <class T>
    void Set(T* value) {
        Slot& slot = At(IndexOf<T>());
        slot.object = value;
        slot.filled = true;
    }

    // Fills an unfilled slot with a new object that the table owns.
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
    static constexpr uint32_t ChunkBits = 6;
    static constexpr uint32_t ChunkSize = 1u << ChunkBits;
    using Chunk = std::array<Slot, ChunkSize>;

    const Slot* Peek(uint32_t index) const {
        const uint32_t chunk = index >> ChunkBits;
        if (chunk >= chunks_.size() || !chunks_[chunk]) [[unlikely]]
            return nullptr;
        return &(*chunks_[chunk])[index & (ChunkSize - 1)];
    }
    Slot& At(uint32_t index);

    // Each family counts from 0 so its tables stay dense.
    static inline std::atomic<uint32_t> counter_{0};
    // A fixed directory of chunks: growing it never moves a slot.
    std::array<std::unique_ptr<Chunk>, 256> chunks_;
    std::vector<Owned> owned_;
};

template <class Tag>
typename SlotTable<Tag>::Slot& SlotTable<Tag>::At(uint32_t index) {
    const uint32_t chunk = index >> ChunkBits;
    if (chunk >= chunks_.size())
        throw std::length_error("Too many slot types");
    if (!chunks_[chunk])
        chunks_[chunk] = std::make_unique<Chunk>();
    return (*chunks_[chunk])[index & (ChunkSize - 1)];
}

}  // namespace Orvane::Engine
