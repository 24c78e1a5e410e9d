#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

namespace Orvane::Core {

// Memory for nodes that are placed one after another and freed all at once, in chunks from operator
// new. The arena gives memory only; its owner destroys the nodes before the arena goes.
class ChunkArena {
public:
    ChunkArena() = default;
    ChunkArena(const ChunkArena&) = delete;
    ChunkArena& operator=(const ChunkArena&) = delete;
    ~ChunkArena();

    template <typename T>
    T* New() {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return ::new (Allocate(sizeof(T), alignof(T))) T();  // should it throw, the space is merely unused
    }

    // Room for `count` elements, not constructed.
    template <typename T>
    T* NewArray(size_t count) {
        static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(Allocate(sizeof(T) * count, alignof(T)));
    }

    // Alignments are powers of two no larger than max_align_t, so chunks (from operator new) suit them all.
    void* Allocate(size_t size, size_t alignment) {
        const auto address = reinterpret_cast<std::uintptr_t>(cursor_);
        size_t padding = (alignment - (address & (alignment - 1))) & (alignment - 1);
        if (padding + size > static_cast<size_t>(limit_ - cursor_)) {
            NewChunk(size);
            padding = 0;
        }
        std::byte* place = cursor_ + padding;
        cursor_ = place + size;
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

protected:
    // Starts in memory of its owner's, which outlives the arena.
    ChunkArena(std::byte* first, size_t size) : cursor_(first), limit_(first + size) {}

private:
    struct Chunk {
        Chunk* next;
    };
    static constexpr size_t ChunkHeader = (sizeof(Chunk) + alignof(std::max_align_t) - 1) /
                                          alignof(std::max_align_t) * alignof(std::max_align_t);
    static constexpr size_t FirstChunk = 1024;
    static constexpr size_t LargestChunk = 64 * 1024;

    // Starts a chunk, aligned for anything, with room for at least `bytes`.
    void NewChunk(size_t bytes);

    Chunk* chunks_ = nullptr;
    std::byte* cursor_ = nullptr;
    std::byte* limit_ = nullptr;
    size_t nextSize_ = FirstChunk;
};

// The arena of the nodes (and their keys) that one keyed node or dictionary creates. Nodes are never
// removed from those, and the first few hundred bytes sit inside the owner itself: a small record, which
// the owner's own parent places in its arena, costs no allocation of its own. Building records is most
// of what a boot's read does.
class NodeArena : public ChunkArena {
public:
    NodeArena() : ChunkArena(inline_, InlineBytes) {}

private:
    // Enough for a record of a handful of values with their keys.
    static constexpr size_t InlineBytes = 640;

    alignas(std::max_align_t) std::byte inline_[InlineBytes];
};

}  // namespace Orvane::Core
