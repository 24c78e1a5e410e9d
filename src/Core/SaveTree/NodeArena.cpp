/*
 * Grows and frees the arena's chain of chunks: a request that does not fit the current chunk
 * starts a new one, and what was left of the old one stays unused.
 */
#include "Core/SaveTree/NodeArena.h"

#include <algorithm>
#include <utility>

namespace Orvane::Core {

NodeArena::~NodeArena() {
    while (chunks_) {
        ::operator delete(std::exchange(chunks_, chunks_->next));
    }
}

void NodeArena::NewChunk(size_t bytes) {
    // With a 16-byte header, 2000 bytes asked of a fresh arena make a chunk of 2016, not 1024.
    const size_t size = (std::max(nextSize_, ChunkHeader + bytes) + Grain - 1) & ~(Grain - 1);
    auto* chunk = static_cast<Chunk*>(::operator new(size));
    chunk->next = chunks_;
    chunks_ = chunk;
    cursor_ = reinterpret_cast<std::byte*>(chunk) + ChunkHeader;
    limit_ = reinterpret_cast<std::byte*>(chunk) + size;
    nextSize_ = std::min(nextSize_ * 2, LargestChunk);
}

void* NodeArena::AllocateAligned(size_t size, size_t alignment) {
    const size_t rounded = (size + Grain - 1) & ~(Grain - 1);
    const auto address = reinterpret_cast<std::uintptr_t>(cursor_);
    // For alignment 16, an address 8 past a multiple of 16 needs 8; the outer mask turns a full 16
    // into 0.
    size_t padding = (alignment - (address & (alignment - 1))) & (alignment - 1);
    if (padding + rounded > static_cast<size_t>(limit_ - cursor_)) {
        NewChunk(rounded);  // a chunk's start is aligned for anything
        padding = 0;
    }
    std::byte* place = cursor_ + padding;
    cursor_ = place + rounded;
    return place;
}

}  // namespace Orvane::Core
