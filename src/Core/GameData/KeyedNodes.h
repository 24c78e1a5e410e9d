#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/GameData/BaseDataModel.h"

namespace Orvane::Core {

// String keys to owned nodes, in insertion order, as a keyed node and a dictionary node keep them.
// Small sets are searched in order; larger ones get an open-addressing index of entry positions, so
// lookups of read keys and of feature keys allocate nothing.
class KeyedNodes {
public:
    struct Entry {
        std::string key;
        std::unique_ptr<BaseDataModel> node;
    };

    KeyedNodes() = default;
    KeyedNodes(const KeyedNodes&) = delete;
    KeyedNodes& operator=(const KeyedNodes&) = delete;

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    const Entry& operator[](int32_t index) const { return entries_[static_cast<size_t>(index)]; }
    const Entry* begin() const { return entries_.data(); }
    const Entry* end() const { return entries_.data() + entries_.size(); }

    // Position of `key`, or -1. `hint` is tried first: a read meets the keys in the order they were written.
    int32_t Find(std::string_view key, int32_t hint = -1) const;

    // Stores `node` under `key` and returns its position. A key already present keeps its position and
    // gets the new node; the node it held is handed back (otherwise nullptr).
    std::unique_ptr<BaseDataModel> Put(std::string_view key, std::unique_ptr<BaseDataModel> node,
                                       int32_t& index);

    // A map of the entries, each its key then its node's own encoding.
    void Write(Engine::MessagePack::Writer& writer) const;

private:
    static constexpr int32_t LinearLimit = 8;

    int32_t FindSlot(std::string_view key, size_t hash) const;
    void Rebuild(size_t slotCount);

    std::vector<Entry> entries_;
    // Entry positions + 1 (0 is an empty slot); a power of two in size, at most half full. Empty while
    // the set is small enough to search in order.
    std::vector<int32_t> slots_;
};

}  // namespace Orvane::Core
