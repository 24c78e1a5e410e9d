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
    const size_t size = std::max(nextSize_, ChunkHeader + bytes);
    auto* chunk = static_cast<Chunk*>(::operator new(size));
    chunk->next = chunks_;
    chunks_ = chunk;
    cursor_ = reinterpret_cast<std::byte*>(chunk) + ChunkHeader;
    limit_ = reinterpret_cast<std::byte*>(chunk) + size;
    nextSize_ = std::min(nextSize_ * 2, LargestChunk);
}

}  // namespace Orvane::Core
