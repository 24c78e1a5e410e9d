#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace Orvane::Engine {

class Font;

// The extent of a laid-out text block.
struct TextMetrics {
    float width = 0.0f;   // of the widest line
    float height = 0.0f;  // of all lines
    int32_t lines = 0;
};

// One glyph of a laid-out text: a code point or an inline sprite one em wide.
struct TextGlyph {
    uint32_t codepoint = 0;
    float scale = 1.0f;  // of the text's size, from <size=...>
    bool sprite = false;
    std::string_view spriteKey;  // into the text: the sprite tag's asset key
    int32_t spriteIndex = 0;
    bool colored = false;  // false: the label's own colour
    glm::vec4 color{1.0f};
    uint8_t style = 0;  // FontStyle bits from <b> and <i>: the face it is measured and drawn with
    float x = 0.0f;     // where the glyph starts on its line, in text units
    int32_t line = 0;
};

struct TextLine {
    size_t begin = 0;  // glyph range, the breaking space or newline left out
    size_t end = 0;
    float width = 0.0f;  // without trailing spaces
    float height = 0.0f;
    float ascent = 0.0f;  // baseline below the line's top
};

// A text broken into lines: what labels measure with and what the window draws, so the two agree.
struct TextLayout {
    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;
    TextMetrics metrics;
};

// Lays `text` out at `size`, reading the markup the game writes when `rich` (<color=#RRGGBB[AA]> or a
// colour name and </color>, <size=N%> or <size=N> and </size>, <sprite="KEY" index=N>, <b>, <i> and
// their ends; other angle brackets are plain text), breaking lines at spaces to fit `wrapWidth` when it
// is above 0. The views in the glyphs point into `text`.
void LayOutText(std::string_view text, bool rich, const Font& font, float size, float wrapWidth,
                TextLayout& out);

// "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name (white, black, red, green, blue, yellow, orange,
// purple, grey), optionally quoted; false for anything else.
bool ParseTextColor(std::string_view value, glm::vec4& color);

}  // namespace Orvane::Engine
