#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "Core/SaveTree/BaseDataModel.h"
#include "Core/SaveTree/NodeArena.h"

namespace Orvane::Core {

// String keys to owned nodes, in insertion order, as a keyed node and a dictionary node keep them.
// Small sets are searched in order; larger ones get an open-addressing index of entry positions, so
// lookups of read keys and of feature keys allocate nothing. Nodes live in the set's arena until the
// set is destroyed, also a node displaced by a later one under its key: whoever still points at it
// keeps a live object, merely one outside the tree.
class KeyedNodes {
public:
    struct Entry {
        std::string_view key;  // its characters live in the arena
        BaseDataModel* node;
    };

    KeyedNodes() = default;
    KeyedNodes(const KeyedNodes&) = delete;
    KeyedNodes& operator=(const KeyedNodes&) = delete;
    ~KeyedNodes();

    int32_t Count() const { return count_; }
    const Entry& operator[](int32_t index) const { return entries_[index]; }
    const Entry* begin() const { return entries_; }
    const Entry* end() const { return entries_ + count_; }

    // Position of `key`, or -1. `hint` is tried first: a read meets the keys in the order they were written.
    int32_t Find(std::string_view key, int32_t hint = -1) const {
        if (hint >= 0 && hint < count_ && SameKey(entries_[hint].key, key)) {
            return hint;
        }
        return FindAnywhere(key);
    }

    // Makes a new T under `key` and returns it with its position. A key already present keeps its
    // position and gets the new node.
    template <typename T>
    T& Put(std::string_view key, int32_t& index) {
        T* node = arena_.New<T>();
        try {
            Store(key, node, index);
        } catch (...) {
            node->~T();
            throw;
        }
        return *node;
    }

    // About `more` entries with nodes of `nodeSize` bytes each are coming (a count read from a file): room
    // for them is made at once, up to a bound, instead of growing step by step.
    void Expect(uint32_t more, size_t nodeSize);

    // Takes every entry out of the set; their nodes stay alive, as displaced ones do.
    void RetireAll();

    // A map of the entries, each its key then its node's own encoding.
    void Write(Engine::MessagePack::Writer& writer) const;

private:
    static constexpr int32_t LinearLimit = 16;
    // Most records have up to eight children; growing from fewer would leave the smaller array unused in
    // the arena, which is what pushes a record of five values out of its owner's inline bytes.
    static constexpr int32_t FirstCapacity = 8;
    // What Expect reserves at most: a hostile count costs no more than this.
    static constexpr uint32_t MostExpected = 4096;

    template <typename Word>
    static Word Load(const char* p) {
        Word word;
        std::memcpy(&word, p, sizeof(Word));
        return word;
    }

    // Keys are short; comparing them a word at a time inline beats a call into the library.
    static bool SameKey(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        const char* p = a.data();
        const char* q = b.data();
        size_t n = a.size();
        for (; n >= 8; n -= 8, p += 8, q += 8) {
            if (Load<uint64_t>(p) != Load<uint64_t>(q)) {
                return false;
            }
        }
        // The rest, under 8 bytes, as two loads that may overlap.
        if (n >= 4) {
            return Load<uint32_t>(p) == Load<uint32_t>(q) &&
                   Load<uint32_t>(p + n - 4) == Load<uint32_t>(q + n - 4);
        }
        if (n >= 2) {
            return Load<uint16_t>(p) == Load<uint16_t>(q) &&
                   Load<uint16_t>(p + n - 2) == Load<uint16_t>(q + n - 2);
        }
        return n == 0 || *p == *q;
    }

    struct Displaced {
        BaseDataModel* node;
        Displaced* next;
    };

    int32_t FindAnywhere(std::string_view key) const;
    // Leaves the set as it was when it throws.
    void Store(std::string_view key, BaseDataModel* node, int32_t& index);
    void StoreIndexed(std::string_view key, BaseDataModel* node, int32_t& index);
    // Room for one more entry.
    void Reserve();
    void Grow(int32_t capacity);
    // The key's characters in the arena.
    std::string_view CopyKey(std::string_view key);
    int32_t FindSlot(std::string_view key, size_t hash) const;
    void Rebuild(size_t slotCount);
    void Displace(BaseDataModel* node);

    NodeArena arena_;  // first, so it outlives the nodes in it
    // In the arena; a full array is copied into one twice its size, the old one left unused.
    Entry* entries_ = nullptr;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
    // Entry positions + 1 (0 is an empty slot); a power of two in size, at most half full. Empty while
    // the set is small enough to search in order.
    std::vector<int32_t> slots_;
    Displaced* displaced_ = nullptr;
};

}  // namespace Orvane::Core
