/*
 * Copies text byte by byte, writing those outside 0x20 to 0x7e as \x and two hex digits.
 */
#include "Engine/Text/Printable.h"

namespace Orvane::Engine {

std::string Printable(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, high bytes would otherwise be negative indexes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f) {
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Orvane::Engine
