#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace Orvane::Engine::MessagePack {

// The one failure of reading MessagePack bytes: wrong type, truncation, bad counts, too deep, trailing
// bytes. The message names what was expected, what was found and the byte offset where it was found.
class ReadError : public std::runtime_error {
public:
    ReadError(std::string_view expected, std::string_view found, size_t offset);
    size_t Offset() const { return offset_; }

private:
    size_t offset_;
};

}  // namespace Orvane::Engine::MessagePack
