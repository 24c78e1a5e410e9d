#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Tests {

// "85 a3 6b" -> {0x85, 0xa3, 0x6b}; spaces are ignored. Byte vectors in tests read like hex dumps.
inline std::vector<uint8_t> HexBytes(std::string_view hex) {
    auto nibble = [](char c) -> uint8_t {
        if (c >= '0' && c <= '9')
            return static_cast<uint8_t>(c - '0');
        if (c >= 'a' && c <= 'f')
            return static_cast<uint8_t>(c - 'a' + 10);
        return static_cast<uint8_t>(c - 'A' + 10);
    };
    std::vector<uint8_t> bytes;
    int high = -1;
    for (char c : hex) {
        if (c == ' ')
            continue;
        if (high < 0) {
            high = nibble(c);
        } else {
            bytes.push_back(static_cast<uint8_t>(high << 4 | nibble(c)));
            high = -1;
        }
    }
    return bytes;
}

// The inverse, for readable failure messages.
inline std::string ToHex(std::span<const uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[b >> 4];
        text += digits[b & 0x0f];
    }
    return text;
}

}  // namespace Orvane::Tests
