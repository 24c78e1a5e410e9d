#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "Core/SaveTree/BaseDataModel.h"
#include "Core/SaveTree/NodeArena.h"

namespace Orvane::Core {

// String keys to owned nodes, in insertion order, as a keyed node and a dictionary node keep them.
// Small sets are searched in order; larger ones get an open-addressing index of entry positions, so
// lookups of read keys and of feature keys allocate nothing. Nodes, keys and entry arrays past the first
// few entries live in the tree's arena; a node lives until the set is destroyed, also one displaced by a
// later one under its key: whoever still points at it keeps a live object, merely one outside the tree.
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
    // position and gets the new node. `Keep` is for keys whose characters outlive the set (literals):
    // the set then points at them instead of copying them.
    template <typename T, bool Keep = false>
    [[gnu::always_inline]] T& Put(std::string_view key, int32_t& index) {
        T* node = arena_.Get().New<T>();
        try {
            // A record's constructor making its children: inline, so that the keys' lengths are known.
            // A key made twice (a record replacing a child) is searched for here too, in order.
            const int32_t existing = count_ < linearRoom_ && MayHold(key) ? FindInOrder(key) : -1;
            if (existing >= 0) {
                Replace(existing, node);
                index = existing;
            } else if (count_ < linearRoom_) {
                Append<Keep>(key, node, index);
            } else {
                Store(key, node, index, Keep);
            }
        } catch (...) {
            node->~T();
            throw;
        }
        return *node;
    }

    // Put for a dictionary read from a file: a new key in an index with room for it, as the file's
    // entries come, is stored inline. It sets no key bit: a set with an index never looks at them.
    template <typename T>
    [[gnu::always_inline]] T& PutRead(std::string_view key) {
        T* node = arena_.Get().New<T>();
        try {
            if (!slots_.empty()) {
                const int32_t slot = FindSlot(key, HashOf(key));
                if (slots_[static_cast<size_t>(slot)] == 0 && count_ < capacity_ &&
                    static_cast<size_t>(count_) * 2 + 2 <= slots_.size()) {
                    entries_[count_] = Entry{CopyKey(key), node};
                    slots_[static_cast<size_t>(slot)] = ++count_;
                    return *node;
                }
            }
            int32_t index = 0;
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
    // Most records have a handful of children, kept in the set itself. A larger set moves them to
    // the arena.
    static constexpr int32_t FirstCapacity = 4;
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
        for (; n > 16; n -= 8, p += 8, q += 8) {
            if (Load<uint64_t>(p) != Load<uint64_t>(q)) {
                return false;
            }
        }
        // The rest, at most 16 bytes, as two loads that may overlap.
        if (n >= 8) {
            return Load<uint64_t>(p) == Load<uint64_t>(q) &&
                   Load<uint64_t>(p + n - 8) == Load<uint64_t>(q + n - 8);
        }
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

    // One bit of 64 for each key present, picked by its length and its outer characters: a key whose
    // bit is clear is not in the set, which spares a record's constructor the search in order.
    static uint64_t KeyBit(std::string_view key) {
        const size_t mix = key.empty() ? 0
                                       : key.size() * 5 + static_cast<unsigned char>(key.front()) +
                                             static_cast<unsigned char>(key.back()) * 3;
        return uint64_t{1} << (mix & 63u);
    }
    bool MayHold(std::string_view key) const { return (keyBits_ & KeyBit(key)) != 0; }

    struct Displaced {
        BaseDataModel* node;
        Displaced* next;
    };

    int32_t FindAnywhere(std::string_view key) const;
    // Position of `key` in a set without an index, or -1.
    int32_t FindInOrder(std::string_view key) const {
        for (int32_t i = 0; i < count_; ++i) {
            if (SameKey(entries_[i].key, key)) {
                return i;
            }
        }
        return -1;
    }
    // The entry at `index` gets `node`; the node it had leaves the set but stays alive.
    void Replace(int32_t index, BaseDataModel* node);
    // These leave the set as it was when they throw.
    void Store(std::string_view key, BaseDataModel* node, int32_t& index, bool keep = false);
    void StoreIndexed(std::string_view key, BaseDataModel* node, int32_t& index);
    // A key not in the set, at its end, with a copy of its characters in the arena unless it is kept.
    template <bool Keep = false>
    [[gnu::always_inline]] void Append(std::string_view key, BaseDataModel* node, int32_t& index) {
        Reserve();
        entries_[count_] = Entry{Keep ? key : CopyKey(key), node};
        keyBits_ |= KeyBit(key);
        index = count_++;
    }
    // The key's characters in the arena. Keys are short: two loads and stores that may overlap beat a
    // call into the library.
    [[gnu::always_inline]] std::string_view CopyKey(std::string_view key) {
        const size_t n = key.size();
        char* chars = static_cast<char*>(arena_.Get().Allocate(n, 1));
        const char* from = key.data();
        if (n >= 8 && n <= 16) {
            StoreEnds(chars, n, Load<uint64_t>(from), Load<uint64_t>(from + n - 8));
        } else if (n >= 4 && n < 8) {
            StoreEnds(chars, n, Load<uint32_t>(from), Load<uint32_t>(from + n - 4));
        } else if (n > 0) {
            std::memcpy(chars, from, n);
        }
        return {chars, n};
    }
    template <typename Word>
    static void StoreEnds(char* to, size_t n, Word head, Word tail) {
        std::memcpy(to, &head, sizeof(Word));
        std::memcpy(to + n - sizeof(Word), &tail, sizeof(Word));
    }
    // Room for one more entry: inline a check only, as every child a record's constructor makes asks.
    [[gnu::always_inline]] void Reserve() {
        if (count_ == capacity_) {
            Grow(capacity_ * 2);
        }
    }
    void Grow(int32_t capacity);
    // Inline, a word at a time: dictionary keys are short and hashed on every read of an entry. The
    // final mix spreads the last characters ("spawner_17") into the low bits that pick the slot.
    [[gnu::always_inline]] static size_t HashOf(std::string_view key) {
        uint64_t hash = key.size() * 0x9e3779b97f4a7c15u;
        const char* p = key.data();
        size_t n = key.size();
        for (; n >= 8; n -= 8, p += 8) {
            hash = (hash ^ Load<uint64_t>(p)) * 0xff51afd7ed558ccdu;
        }
        // The rest, under 8 bytes, as loads that may overlap (the length is in the hash already): a
        // copy of n bytes into a word would be read back before its byte stores reach it, which stalls.
        uint64_t tail = 0;
        if (n >= 4) {
            tail = (uint64_t{Load<uint32_t>(p)} << 32) | Load<uint32_t>(p + n - 4);
        } else if (n > 0) {
            tail = (uint64_t{static_cast<unsigned char>(p[0])} << 16) |
                   (uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) |
                   static_cast<unsigned char>(p[n - 1]);
        }
        hash = (hash ^ tail) * 0xc4ceb9fe1a85ec53u;
        hash = (hash ^ (hash >> 29)) * 0xff51afd7ed558ccdu;
        return static_cast<size_t>(hash ^ (hash >> 32));
    }
    // The slot that holds `key`, or the empty one where it would go.
    [[gnu::always_inline]] int32_t FindSlot(std::string_view key, size_t hash) const {
        const size_t mask = slots_.size() - 1;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const int32_t stored = slots_[slot];
            if (stored == 0 || SameKey(entries_[stored - 1].key, key)) {
                return static_cast<int32_t>(slot);
            }
        }
    }
    void Rebuild(size_t slotCount);
    void Displace(BaseDataModel* node);

    NodeArenaRef arena_;
    // The first entries are in firstEntries_; past them the array is in the arena, a full one copied
    // into one twice its size and the old one left unused.
    Entry* entries_ = reinterpret_cast<Entry*>(firstEntries_);
    int32_t count_ = 0;
    int32_t capacity_ = FirstCapacity;
    // How many entries the set may hold before it needs an index: LinearLimit without one, 0 with one.
    int32_t linearRoom_ = LinearLimit;
    uint64_t keyBits_ = 0;
    // Entry positions + 1 (0 is an empty slot); a power of two in size, at most half full. Empty while
    // the set is small enough to search in order. In the arena: a rebuilt index leaves the old one
    // unused there, as a grown entry array does.
    std::span<int32_t> slots_;
    Displaced* displaced_ = nullptr;
    // Right after the record's own fields, so that building and reading a record stays on its few
    // cache lines instead of reaching for an array elsewhere. Not constructed: entries are stored.
    alignas(Entry) std::byte firstEntries_[FirstCapacity * sizeof(Entry)];
};

}  // namespace Orvane::Core
