/*
 * Maps string keys to nodes in insertion order, ending the nodes' lives itself while the arena
 * keeps their memory. A set starts without an index and is searched entry by entry; once it
 * outgrows that, a hash table of positions is built, and lookups and stores go through it. A node
 * that loses its place is chained aside rather than destroyed, and the destructor ends both the
 * current and the chained ones. Entries, index and linearRoom_ have to change together, as they
 * decide which path the next call takes.
 */
#include "Core/SaveTree/KeyedNodes.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Engine/MessagePack/Writer.h"

namespace Orvane::Core {

KeyedNodes::~KeyedNodes() {
    for (const Entry& entry : *this) {
        entry.node->~BaseDataModel();
    }
    for (Displaced* displaced = displaced_; displaced; displaced = displaced->next) {
        displaced->node->~BaseDataModel();
    }
}

int32_t KeyedNodes::FindAnywhere(std::string_view key) const {
    if (slots_.empty()) {
        return MayHold(key) ? FindInOrder(key) : -1;
    }
    // A slot holds a position + 1, so an empty one (0) comes out as -1.
    return slots_[static_cast<size_t>(FindSlot(key, HashOf(key)))] - 1;
}

// slotCount must be a power of two above count_, or masking and probing fail. The keys are
// distinct already, so it is enough to look for a free slot.
void KeyedNodes::Rebuild(size_t slotCount) {
    const std::span<int32_t> slots(arena_.Get().NewArray<int32_t>(slotCount), slotCount);
    std::fill(slots.begin(), slots.end(), 0);
    const size_t mask = slotCount - 1;
    for (int32_t i = 0; i < count_; ++i) {
        size_t slot = HashOf(entries_[i].key) & mask;
        while (slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots[slot] = static_cast<int32_t>(i + 1);
    }
    slots_ = slots;
    // With no linear room left, Put stops appending inline, which would leave new entries out of
    // the index.
    linearRoom_ = 0;
}

void KeyedNodes::Displace(BaseDataModel* node) {
    Displaced* displaced = arena_.Get().New<Displaced>();
    displaced->node = node;
    displaced->next = displaced_;
    displaced_ = displaced;
}

void KeyedNodes::Replace(int32_t index, BaseDataModel* node) {
    // Chained first: should that allocation throw, the entry still holds its old node.
    Displace(entries_[index].node);
    entries_[index].node = node;
}

void KeyedNodes::RetireAll() {
    for (int32_t i = 0; i < count_; ++i) {
        Displace(entries_[i].node);
    }
    count_ = 0;
    keyBits_ = 0;
    slots_ = {};
    linearRoom_ = LinearLimit;
}

void KeyedNodes::Grow(int32_t capacity) {
    Entry* grown = arena_.Get().NewArray<Entry>(static_cast<size_t>(capacity));
    if (count_ > 0) {
        // Only key views and node pointers are copied, so references to nodes stay valid.
        std::copy_n(entries_, count_, grown);
    }
    entries_ = grown;
    capacity_ = capacity;
}

void KeyedNodes::Expect(uint32_t more, size_t nodeSize) {
    const uint32_t expected = std::min(more, MostExpected);
    const int32_t total = count_ + static_cast<int32_t>(expected);
    if (total > capacity_) {
        Grow(total);
    }
    if (total > LinearLimit) {
        // An empty set expecting 100 entries tries 64, 128, then 256 slots, the first size that
        // 100 entries fill at most halfway.
        size_t slotCount = 4 * static_cast<size_t>(LinearLimit);
        while (slotCount < 2 * static_cast<size_t>(total)) {
            slotCount *= 2;
        }
        if (slotCount > slots_.size()) {
            Rebuild(slotCount);
        }
    }
    arena_.Get().Expect(expected * nodeSize);
}

void KeyedNodes::Store(std::string_view key, BaseDataModel* node, int32_t& index, bool keep) {
    // A record's constructor: a few keys, rarely one twice, searched in order, and room for one more.
    if (slots_.empty()) {
        if (const int32_t existing = MayHold(key) ? FindInOrder(key) : -1; existing >= 0) {
            Replace(existing, node);
            index = existing;
            return;
        }
        if (count_ < LinearLimit) {
            if (keep) {
                Append<true>(key, node, index);
            } else {
                Append(key, node, index);
            }
            return;
        }
    }
    StoreIndexed(key, node, index);
}

void KeyedNodes::StoreIndexed(std::string_view key, BaseDataModel* node, int32_t& index) {
    const bool hashed = !slots_.empty();
    const size_t hash = hashed ? HashOf(key) : 0;
    const int32_t slot = hashed ? FindSlot(key, hash) : -1;
    const int32_t existing = hashed ? slots_[static_cast<size_t>(slot)] - 1 : Find(key);
    if (existing >= 0) {
        Replace(existing, node);
        index = existing;
        return;
    }
    // Should the index fail to grow, the entry is taken back.
    int32_t added = 0;
    Append(key, node, added);
    try {
        if (!hashed && count_ > LinearLimit) {
            Rebuild(4 * static_cast<size_t>(LinearLimit));
        } else if (hashed && static_cast<size_t>(count_) * 2 > slots_.size()) {
            // The 33rd entry in 64 slots leads to 128. It is already appended, so Rebuild places
            // it too; the slot found above belongs to the old table.
            Rebuild(slots_.size() * 2);
        } else if (hashed) {
            slots_[static_cast<size_t>(slot)] = added + 1;
        }
    } catch (...) {
        // The key's bit stays set, which costs a needless search at most.
        --count_;
        throw;
    }
    index = added;
}

void KeyedNodes::Write(Engine::MessagePack::Writer& writer) const {
    writer.WriteMapHeader(static_cast<size_t>(count_));
    for (const Entry& entry : *this) {
        writer.WriteString(entry.key);
        entry.node->Serialize(writer);
    }
}

}  // namespace Orvane::Core
