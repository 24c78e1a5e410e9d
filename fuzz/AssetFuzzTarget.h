#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane::Fuzz {

// Parses arbitrary bytes as an asset and asks every value of the document for every type; then puts the
// bytes into an asset folder and reads them through the game's own readers (lists of asset keys and
// inline objects, features, sockets, the A/B config). A refusal must be an AssetError naming a file, and
// its message holds no control characters (it goes to the log as it is); when it is about the input
// itself, it starts with the input's file. Any other exception escapes and anything else aborts.
int FuzzReadAsset(const uint8_t* data, size_t size);

}  // namespace Orvane::Fuzz
