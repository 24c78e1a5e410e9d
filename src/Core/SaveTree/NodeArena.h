#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Orvane::Core {

// Memory for the nodes of one save tree, placed one after another in chunks from operator new and freed
// all at once with the tree. The arena gives memory only; its owner destroys the nodes before it goes.
//
// The node that owns a tree's arena is the one built outside any other's: usually the root. While a
// node is built into an arena (see Scope), every keyed node, dictionary and list that its constructor
// makes takes the same arena, so a read builds its records, their children and their keys together
// instead of one heap block at a time, and a record costs a few dozen bytes instead of a block of its
// own.
class NodeArena {
public:
    NodeArena() = default;
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;
    ~NodeArena();

    // Makes the arena the one that nodes built during its lifetime take theirs from; nests.
    class Scope {
    public:
        explicit Scope(NodeArena& arena) : previous_(std::exchange(building, &arena)) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { building = previous_; }

    private:
        NodeArena* previous_;
    };

    // The arena of the node being built, or nullptr outside any Scope.
    static NodeArena* Building() { return building; }

    // Builds a T in the arena with the arena as the current one, so T's own nodes land here too.
    template <typename T>
    T* New() {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        void* place = Allocate(sizeof(T), alignof(T));
        const Scope scope(*this);
        return ::new (place) T();  // should it throw, the space is merely unused
    }

    // Room for `count` elements, not constructed.
    template <typename T>
    T* NewArray(size_t count) {
        static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(Allocate(sizeof(T) * count, alignof(T)));
    }

    // Alignments are powers of two no larger than max_align_t, so chunks (from operator new) suit them all.
    // The cursor stays on a multiple of Grain, which suits every node as it is: sizes are rounded up to
    // it, and only a larger alignment needs padding.
    [[gnu::always_inline]] void* Allocate(size_t size, size_t alignment) {
        if (alignment > Grain) {
            return AllocateAligned(size, alignment);
        }
        const size_t rounded = (size + Grain - 1) & ~(Grain - 1);
        if (rounded > static_cast<size_t>(limit_ - cursor_)) {
            NewChunk(rounded);
        }
        std::byte* place = cursor_;
        cursor_ = place + rounded;
        return place;
    }

    // About `bytes` more are coming: the next chunk, should one be needed, takes them all at once (up to
    // the largest chunk, so a count from a hostile file reserves no more than that).
    void Expect(size_t bytes) {
        const size_t wanted = bytes < LargestChunk - ChunkHeader ? ChunkHeader + bytes : LargestChunk;
        if (wanted > nextSize_) {
            nextSize_ = wanted;
        }
    }

private:
    struct Chunk {
        Chunk* next;
    };
    static constexpr size_t ChunkHeader = (sizeof(Chunk) + alignof(std::max_align_t) - 1) /
                                          alignof(std::max_align_t) * alignof(std::max_align_t);
    static constexpr size_t FirstChunk = 1024;
    static constexpr size_t LargestChunk = 64 * 1024;

    static constexpr size_t Grain = 8;

    // Starts a chunk, aligned for anything, with room for at least `bytes`.
    void NewChunk(size_t bytes);
    void* AllocateAligned(size_t size, size_t alignment);

    // Per thread: trees are built and read on the thread that owns them.
    static inline constinit thread_local NodeArena* building = nullptr;

    Chunk* chunks_ = nullptr;
    std::byte* cursor_ = nullptr;
    std::byte* limit_ = nullptr;
    size_t nextSize_ = FirstChunk;
};

// The arena a node's set of children (or a list's records) draws from: the arena the node was built
// into, or, for a node built outside any, one of its own, made when first needed.
class NodeArenaRef {
public:
    NodeArenaRef() : arena_(NodeArena::Building()) {}
    NodeArenaRef(const NodeArenaRef&) = delete;
    NodeArenaRef& operator=(const NodeArenaRef&) = delete;
    ~NodeArenaRef() {
        if (owned_) {
            delete arena_;
        }
    }

    NodeArena& Get() { return arena_ ? *arena_ : MakeOwn(); }

private:
    NodeArena& MakeOwn() {
        arena_ = new NodeArena();
        owned_ = true;
        return *arena_;
    }

    NodeArena* arena_;
    bool owned_ = false;
};

// A List's arrays in a node's arena, built and destroyed as heap arrays are; their memory stays until
// the arena goes, so a list that grows leaves its smaller array unused there. The arena is asked for
// only when the first array is made.
template <class T>
class NodeArenaArrays {
public:
    // Growing moves the elements, which must not throw, as a list of owning pointers does.
    static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_default_constructible_v<T>);

    NodeArenaArrays() = default;
    explicit NodeArenaArrays(NodeArenaRef& arena) : arena_(&arena) {}

    T* New(int32_t size) const {
        T* array = Allocate(size);
        std::uninitialized_value_construct_n(array, size);
        return array;
    }
    void Grow(T*& array, int32_t oldSize, int32_t newSize) const {
        T* grown = Allocate(newSize);
        std::uninitialized_move_n(array, oldSize, grown);
        std::uninitialized_value_construct(grown + oldSize, grown + newSize);
        std::destroy_n(array, oldSize);
        array = grown;
    }
    void Delete(T* array, int32_t size) const noexcept { std::destroy_n(array, size); }

private:
    T* Allocate(int32_t size) const {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(arena_->Get().Allocate(sizeof(T) * static_cast<size_t>(size), alignof(T)));
    }

    NodeArenaRef* arena_ = nullptr;
};

}  // namespace Orvane::Core
