#pragma once

#include <cstdint>
#include <span>

namespace Orvane::Core {

class BaseDataModel;

// Fills the tree from the save file's bytes, which hold exactly the root node's encoding (written by its
// Serialize) and nothing after it. Throws Engine::MessagePack::ReadError (a SaveReadError once the
// failure lies under a key) on a wrong type, a truncated file or bytes after the root value; the tree
// may then be partly filled.
void ReadSaveTree(BaseDataModel& root, std::span<const uint8_t> bytes);

}  // namespace Orvane::Core
