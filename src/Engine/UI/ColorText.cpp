/*
 * Turns a hexadecimal colour text into float channels, rejecting the whole text at the first bad
 * digit.
 */
#include "Engine/UI/ColorText.h"

#include <cstdint>

namespace Orvane::Engine {

namespace {
int Digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    Color color(0.0f, 0.0f, 0.0f, 1.0f);
    // The accepted lengths leave only whole digit pairs after the '#'. In "#FF8000" the pair 80
    // gives 8 * 16 + 0 = 128, about 0.502, and alpha keeps its initial 1.
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const int high = Digit(text[channel * 2 + 1]);
        const int low = Digit(text[channel * 2 + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        color[static_cast<glm::length_t>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return color;
}

}  // namespace Orvane::Engine
