#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane::Fuzz {

// Parses arbitrary bytes as an asset, reads them as a config in the shape of the game's initializer and
// then asks every value of the document for every type. A refusal must be an AssetError whose message
// starts with the file's name and holds no control characters (it goes to the log as it is); any other
// exception escapes and anything else aborts.
int FuzzReadAsset(const uint8_t* data, size_t size);

}  // namespace Orvane::Fuzz
