/*
 * Builds the message text once, for what(), and keeps the offset as a number for callers that need
 * it.
 */
#include "Engine/MessagePack/ReadError.h"

#include <fmt/format.h>

namespace Orvane::Engine::MessagePack {

ReadError::ReadError(std::string_view expected, std::string_view found, size_t offset)
    : std::runtime_error(
          fmt::format("MessagePack: expected {}, found {} at byte {}", expected, found, offset)),
      offset_(offset) {}

}  // namespace Orvane::Engine::MessagePack
