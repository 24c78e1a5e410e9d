#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane::Fuzz {

// Reads arbitrary bytes as a save file into a tree with every node kind. Bytes that read without an error
// must write back to a file that reads again and writes the same bytes; anything else aborts.
int FuzzReadSaveTree(const uint8_t* data, size_t size);

}  // namespace Orvane::Fuzz
