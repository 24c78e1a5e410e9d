/*
 * Maps string keys to nodes in insertion order, with the entries and key characters held in an
 * arena. Store replaces the node of a known key or appends an entry; Find scans a small set in
 * order and probes a hash index in a larger one. The arena runs no destructors, so ~KeyedNodes
 * calls those of the current and the displaced nodes itself.
 */
#include "Core/GameData/KeyedNodes.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "Engine/MessagePack/Writer.h"

namespace Orvane::Core {

namespace {
size_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

// Keys of one record mostly differ in length or first letter; this spares the call into memcmp then.
bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a.compare(b) == 0));
}
}  // namespace

KeyedNodes::~KeyedNodes() {
    for (const Entry& entry : *this) {
        entry.node->~BaseDataModel();
    }
    for (Displaced* displaced = displaced_; displaced; displaced = displaced->next) {
        displaced->node->~BaseDataModel();
    }
}

int32_t KeyedNodes::Find(std::string_view key, int32_t hint) const {
    if (hint >= 0 && hint < count_ && SameKey(entries_[hint].key, key)) {
        return hint;
    }
    if (slots_.empty()) {
        for (int32_t i = 0; i < count_; ++i) {
            if (SameKey(entries_[i].key, key)) {
                return i;
            }
        }
        return -1;
    }
    return slots_[static_cast<size_t>(FindSlot(key, HashOf(key)))] - 1;
}

int32_t KeyedNodes::FindSlot(std::string_view key, size_t hash) const {
    // The slot count is a power of two, so the mask wraps the probe: with 32 slots, a hash of 63
    // starts at slot 31 and goes on at 0. The loop ends because at least half of the slots are
    // empty.
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int32_t stored = slots_[slot];
        if (stored == 0 || SameKey(entries_[stored - 1].key, key)) {
            return static_cast<int32_t>(slot);
        }
    }
}

void KeyedNodes::Rebuild(size_t slotCount) {
    std::vector<int32_t> slots(slotCount, 0);
    const size_t mask = slotCount - 1;
    for (int32_t i = 0; i < count_; ++i) {
        size_t slot = HashOf(entries_[i].key) & mask;
        while (slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots[slot] = static_cast<int32_t>(i + 1);
    }
    slots_.swap(slots);
}

// Keeps a replaced node alive until the destructor, so earlier pointers to it stay usable.
void KeyedNodes::Displace(BaseDataModel* node) {
    Displaced* displaced = arena_.New<Displaced>();
    displaced->node = node;
    displaced->next = displaced_;
    displaced_ = displaced;
}

void KeyedNodes::Store(std::string_view key, BaseDataModel* node, int32_t& index) {
    const bool hashed = !slots_.empty();
    const size_t hash = hashed ? HashOf(key) : 0;
    const int32_t slot = hashed ? FindSlot(key, hash) : -1;
    const int32_t existing = hashed ? slots_[static_cast<size_t>(slot)] - 1 : Find(key);
    if (existing >= 0) {
        // Displace allocates and may throw, so it runs while the entry still holds its old node.
        Displace(entries_[existing].node);
        entries_[existing].node = node;
        index = existing;
        return;
    }
    // Everything that may throw comes before the entry is counted.
    if (count_ == capacity_) {
        const int32_t capacity = capacity_ > 0 ? capacity_ * 2 : 4;
        Entry* grown = arena_.NewArray<Entry>(static_cast<size_t>(capacity));
        // Keys are views of characters elsewhere in the arena, so they stay valid when the entries
        // move.
        std::copy_n(entries_, count_, grown);
        entries_ = grown;
        capacity_ = capacity;
    }
    char* chars = arena_.NewArray<char>(key.size());
    std::copy_n(key.data(), key.size(), chars);
    entries_[count_] = Entry{std::string_view(chars, key.size()), node};
    const int32_t added = count_++;
    try {
        // The ninth entry builds an index of 32 slots; the seventeenth doubles it to 64, as 34
        // exceeds 32. Rebuild places the new entry too, since it is already counted, and makes the
        // slot found above stale.
        if (!hashed && count_ > LinearLimit) {
            Rebuild(4 * static_cast<size_t>(LinearLimit));
        } else if (hashed && static_cast<size_t>(count_) * 2 > slots_.size()) {
            Rebuild(slots_.size() * 2);
        } else if (hashed) {
            slots_[static_cast<size_t>(slot)] = added + 1;
        }
    } catch (...) {
        // Uncounting the entry is enough: Rebuild swaps its new index in last, so the old one is
        // still whole.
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
