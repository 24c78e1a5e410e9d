#pragma once

#include <cstdint>
#include <string_view>

namespace Orvane::Core {

// The 32-bit hash of a key string (its UTF-8 bytes) that keyed bins are keyed by: FNV-1a. Every caller
// hashes keys through this one function so that a key means the same slot everywhere. The value is
// never written to a save file, but keep it stable anyway: tests and tools compare against it.
constexpr int32_t StringHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace Orvane::Core
