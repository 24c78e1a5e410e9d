/*
 * Adds raw memory chunks of growing size to a linked list and frees them all together, running no
 * destructors.
 */
#include "Core/GameData/NodeArena.h"

#include <algorithm>
#include <utility>

namespace Orvane::Core {

NodeArena::~NodeArena() {
    while (chunks_) {
        ::operator delete(std::exchange(chunks_, chunks_->next));
    }
}

void NodeArena::NewChunk(size_t bytes) {
    // The size of Chunk rounded up to the strictest alignment, so the memory after it is aligned:
    // 8 bytes become 16 when that alignment is 16.
    constexpr size_t header = (sizeof(Chunk) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                              alignof(std::max_align_t);
    const size_t size = std::max(nextSize_, header + bytes);
    auto* chunk = static_cast<Chunk*>(::operator new(size));
    chunk->next = chunks_;
    chunks_ = chunk;
    cursor_ = reinterpret_cast<std::byte*>(chunk) + header;
    limit_ = reinterpret_cast<std::byte*>(chunk) + size;
    nextSize_ = std::min(nextSize_ * 2, LargestChunk);
}

}  // namespace Orvane::Core
