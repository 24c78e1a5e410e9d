/*
 * Turns a string, with or without inline markup, into positioned glyphs grouped into lines, and
 * reads colour values. LayOutText makes three passes: Parser writes the text into one flat glyph
 * array, a greedy loop cuts that array into line ranges with Measurer's widths, and a last loop
 * gives the glyphs of each line their pen positions. Lines refer to glyphs by index, so the array
 * must not change size once breaking has begun. Sprite keys stay views into the input, which must
 * live as long as they are read.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "Engine/Text/Font.h"

namespace Orvane::Engine {

namespace {
// Slack for rounding: a line whose summed advances pass wrapWidth by no more than this still
// counts as fitting.
constexpr float kFitTolerance = 0.01f;

// One code point from UTF-8 at `at`, advancing it; a malformed sequence reads as U+FFFD, one byte long.
uint32_t DecodeUtf8(std::string_view text, size_t& at) {
    // Read without a bounds check, so the caller must pass at < text.size(); the loop condition in
    // Run sees to that.
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    uint32_t cp = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++at;
        return 0xFFFD;
    }
    if (at + static_cast<size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // Each following byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC. The
    // position moves past the sequence only after every byte has matched, so a wrong byte is read
    // again as a possible lead.
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    at += static_cast<size_t>(length);
    return cp;
}

// The prefix must be given in lower case, because only the text's side is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

bool EqualsNoCase(std::string_view text, std::string_view word) {
    return text.size() == word.size() && StartsWithNoCase(text, word);
}

// Strips one pair of matching quotes; a lone or mismatched quote stays part of the value.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The value of `name=` among a tag's attributes (quoted or up to the next space), or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The loop bound keeps tag[at + name.size()] in range. A name counts only at the start of the
    // tag or after a space, and only with '=' right behind it, so a longer word that merely ends
    // in the name does not match.
    for (size_t at = 0; at + name.size() < tag.size(); ++at) {
        if ((at > 0 && tag[at - 1] != ' ') || !StartsWithNoCase(tag.substr(at), name) ||
            tag[at + name.size()] != '=')
            continue;
        std::string_view value = tag.substr(at + name.size() + 1);
        if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
            // An opening quote that is never closed takes the rest of the tag as the value.
            const size_t close = value.find(value.front(), 1);
            return close == std::string_view::npos ? value.substr(1) : value.substr(1, close - 1);
        }
        return value.substr(0, value.find(' '));
    }
    return {};
}

// Gives 0 to 15, or -1 for a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

struct Style {
    float scale = 1.0f;
    bool colored = false;
    glm::vec4 color{1.0f};
};

// Walks the text once and carries the open spans as state. Both stacks start with a base entry
// that closing tags never pop, so back() is valid even when there are more end tags than start
// tags.
struct Parser {
    float baseSize;
    std::vector<TextGlyph>& out;
    std::vector<float> sizes{1.0f};
    std::vector<Style> colors{Style{}};
    // Open <b> and <i> spans; an end without its start changes nothing.
    int32_t bold = 0;
    int32_t italic = 0;

    // Copies the current span state into the glyph, so a tag read later leaves the glyphs before
    // it as they are.
    void Push(uint32_t codepoint) {
        TextGlyph glyph;
        glyph.codepoint = codepoint;
        glyph.scale = sizes.back();
        glyph.colored = colors.back().colored;
        glyph.color = colors.back().color;
        glyph.style =
            static_cast<uint8_t>((bold > 0 ? FontStyleBold : 0) | (italic > 0 ? FontStyleItalic : 0));
        out.push_back(glyph);
    }

    // Applies a tag's effect on the glyphs after it; false when it is no tag the labels know.
    bool Apply(std::string_view tag) {
        if (EqualsNoCase(tag, "b") || EqualsNoCase(tag, "i")) {
            ++(EqualsNoCase(tag, "b") ? bold : italic);
            return true;
        }
        if (EqualsNoCase(tag, "/b") || EqualsNoCase(tag, "/i")) {
            int32_t& open = EqualsNoCase(tag, "/b") ? bold : italic;
            open = std::max(open - 1, 0);
            return true;
        }
        if (EqualsNoCase(tag, "/color")) {
            if (colors.size() > 1)
                colors.pop_back();
            return true;
        }
        if (StartsWithNoCase(tag, "color=")) {
            // A colour the labels cannot read still opens a span, so that its end closes the right one.
            Style style = colors.back();
            glm::vec4 color;
            if (ParseTextColor(tag.substr(6), color)) {
                style.colored = true;
                style.color = color;
            }
            colors.push_back(style);
            return true;
        }
        if (EqualsNoCase(tag, "/size")) {
            if (sizes.size() > 1)
                sizes.pop_back();
            return true;
        }
        if (StartsWithNoCase(tag, "size=")) {
            std::string_view value = tag.substr(5);
            const bool percent = !value.empty() && value.back() == '%';
            if (percent)
                value.remove_suffix(1);
            float number = 0.0f;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            // The number must fill the whole value, so "12px" is refused and Run then shows the
            // tag as plain text. The negated comparison also refuses NaN.
            if (error != std::errc() || end != value.data() + value.size() || !(number >= 0.0f))
                return false;
            // Scales are relative to the base size, not to the enclosing span: at base size 20,
            // "size=50%" pushes 0.5 and "size=30" pushes 1.5, nested or not. Without a positive
            // base size an absolute size counts as 1, which avoids the division.
            sizes.push_back(percent ? number / 100.0f : (baseSize > 0.0f ? number / baseSize : 1.0f));
            return true;
        }
        if (StartsWithNoCase(tag, "sprite")) {
            // Going through Push gives the sprite the scale of the open size span; the span's
            // colour is then switched off for it.
            Push(0);
            TextGlyph& glyph = out.back();
            glyph.sprite = true;
            glyph.colored = false;
            glyph.spriteKey = Attribute(tag, "sprite");
            if (glyph.spriteKey.empty())
                glyph.spriteKey = Attribute(tag, "name");
            const std::string_view index = Attribute(tag, "index");
            // When there is no readable number, from_chars leaves spriteIndex at its default of 0.
            std::from_chars(index.data(), index.data() + index.size(), glyph.spriteIndex);
            return true;
        }
        return false;
    }

    void Run(std::string_view text, bool rich) {
        size_t at = 0;
        while (at < text.size()) {
            if (rich && text[at] == '<') {
                // A tag has to close before another '<' opens. In "a < b <i>c" the first '<' meets
                // the second one before any '>' and is printed, while "<i>" is taken as a tag. A
                // tag that Apply refuses is printed one character at a time as well.
                const size_t close = text.find('>', at + 1);
                const size_t reopen = text.find('<', at + 1);
                if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close) &&
                    Apply(text.substr(at + 1, close - at - 1))) {
                    at = close + 1;
                    continue;
                }
            }
            Push(DecodeUtf8(text, at));
        }
    }
};

// Decides both where a line may break and which trailing width is dropped. Newline is left out
// because LayOutText ends the line on it before asking.
bool IsSpace(const TextGlyph& glyph) {
    return !glyph.sprite && (glyph.codepoint == ' ' || glyph.codepoint == '\t');
}

struct Measurer {
    const Font& font;
    float size;
    const std::vector<TextGlyph>& glyphs;

    // The first glyph of a line has no left neighbour to kern with, so its advance depends on
    // where the line starts and must be measured again after a break.
    float Kerning(size_t k, size_t lineStart) const {
        if (k <= lineStart || glyphs[k].sprite || glyphs[k - 1].sprite)
            return 0.0f;
        // Kerning pairs hold within one face only.
        if (glyphs[k].style != glyphs[k - 1].style)
            return 0.0f;
        return font.Styled(glyphs[k].style)
            .Kerning(glyphs[k - 1].codepoint, glyphs[k].codepoint, size * glyphs[k].scale);
    }

    // The advance of glyph k on a line that starts at `lineStart`.
    float Advance(size_t k, size_t lineStart) const {
        const TextGlyph& glyph = glyphs[k];
        const float glyphSize = size * glyph.scale;
        if (glyph.sprite)
            return glyphSize;
        return font.Styled(glyph.style).Advance(glyph.codepoint, glyphSize) + Kerning(k, lineStart);
    }

    // Measures the range as a line of its own starting at begin. Trailing spaces drop out of the
    // width only; the caller's range keeps them.
    float Width(size_t begin, size_t end) const {
        while (end > begin && IsSpace(glyphs[end - 1]))
            --end;
        float width = 0.0f;
        for (size_t k = begin; k < end; ++k)
            width += Advance(k, begin);
        return width;
    }

    // An empty line takes scale 1, so a blank line keeps the normal height. Other lines start from
    // 0, so a line set wholly at 0.5 becomes half as tall instead of being held at full height.
    float MaxScale(size_t begin, size_t end) const {
        float scale = end > begin ? 0.0f : 1.0f;
        for (size_t k = begin; k < end; ++k)
            scale = std::max(scale, glyphs[k].scale);
        return scale;
    }
};
}  // namespace

bool ParseTextColor(std::string_view value, glm::vec4& color) {
    // The output colour is written only on success, so a caller may keep its old value when this
    // returns false.
    value = Unquoted(value);
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        const size_t n = value.size();
        if (n != 3 && n != 6 && n != 8)
            return false;
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        // Three digits mean one per channel, otherwise two. Alpha keeps its preset 1 unless eight
        // digits are given.
        const size_t width = n == 3 ? 1 : 2;
        for (size_t c = 0; c < n / width; ++c) {
            int v = 0;
            for (size_t d = 0; d < width; ++d) {
                const int digit = HexDigit(value[c * width + d]);
                if (digit < 0)
                    return false;
                v = v * 16 + digit;
            }
            // Multiplying by 17 doubles the digit: 8 gives 136, which is 0x88, and f gives 255.
            channels[c] = width == 1 ? static_cast<float>(v * 17) / 255.0f : static_cast<float>(v) / 255.0f;
        }
        color = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    static constexpr struct {
        std::string_view name;
        glm::vec4 color;
    } kNamed[] = {
        {"white", {1.0f, 1.0f, 1.0f, 1.0f}},  {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},    {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},   {"yellow", {1.0f, 0.92f, 0.016f, 1.0f}},
        {"orange", {1.0f, 0.5f, 0.0f, 1.0f}}, {"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},   {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
    };
    for (const auto& named : kNamed)
        if (EqualsNoCase(value, named.name)) {
            color = named.color;
            return true;
        }
    return false;
}

void LayOutText(std::string_view text, bool rich, const Font& font, float size, float wrapWidth,
                TextLayout& out) {
    // Everything is reset first, so the layout can be reused; empty text then leaves no lines and
    // zero metrics.
    out.glyphs.clear();
    out.lines.clear();
    out.metrics = {};
    if (text.empty())
        return;
    Parser{size, out.glyphs}.Run(text, rich);
    const std::vector<TextGlyph>& glyphs = out.glyphs;
    const Measurer measure{font, size, glyphs};
    const bool wrap = wrapWidth > 0.0f;

    // Closes the glyph range as a line and adds it to the block's metrics. The largest scale on
    // the line sets its height and ascent.
    const auto endLine = [&](size_t begin, size_t end) {
        TextLine line;
        line.begin = begin;
        line.end = end;
        line.width = measure.Width(begin, end);
        const float scale = measure.MaxScale(begin, end);
        line.height = font.LineHeight(size * scale);
        line.ascent = font.Ascent(size * scale);
        out.metrics.width = std::max(out.metrics.width, line.width);
        out.metrics.height += line.height;
        ++out.metrics.lines;
        out.lines.push_back(line);
    };
    // Example with wrapWidth 10 and glyphs 3 wide without kerning: in "ab cd" the space brings x
    // to 9 and c would make it 12, so the first line ends at index 2 and c starts the next line at
    // x = 0.
    size_t lineStart = 0;
    float x = 0.0f;
    size_t lastSpace = SIZE_MAX;
    for (size_t k = 0; k < glyphs.size(); ++k) {
        if (!glyphs[k].sprite && glyphs[k].codepoint == '\n') {
            // The newline falls outside both ranges, so the last pass never places it. Text that
            // ends in a newline gets a final empty line.
            endLine(lineStart, k);
            lineStart = k + 1;
            x = 0.0f;
            lastSpace = SIZE_MAX;
            continue;
        }
        float advance = measure.Advance(k, lineStart);
        // Break at the last space of the line, or, for a word wider than the line, before this glyph.
        while (wrap && !IsSpace(glyphs[k]) && k > lineStart && x + advance > wrapWidth + kFitTolerance) {
            if (lastSpace != SIZE_MAX) {
                endLine(lineStart, lastSpace);
                lineStart = lastSpace + 1;
                lastSpace = SIZE_MAX;
                // The glyphs carried down hold no space, since the break was at the last one, so
                // Width trims nothing here. The loop then tests again, because the carried part
                // and this glyph may still be too wide together.
                x = measure.Width(lineStart, k);
            } else {
                endLine(lineStart, k);
                lineStart = k;
                x = 0.0f;
            }
            // The line start has moved, so this glyph may have lost its kerning.
            advance = measure.Advance(k, lineStart);
        }
        x += advance;
        if (IsSpace(glyphs[k]))
            lastSpace = k;
    }
    endLine(lineStart, glyphs.size());

    // Pen positions, line by line, with the same advances the breaking used.
    for (size_t l = 0; l < out.lines.size(); ++l) {
        const TextLine& line = out.lines[l];
        float pen = 0.0f;
        for (size_t k = line.begin; k < line.end; ++k) {
            TextGlyph& glyph = out.glyphs[k];
            glyph.line = static_cast<int32_t>(l);
            const float kerning = measure.Kerning(k, line.begin);
            // Advance already includes the kerning, so it is added to x here but not a second time
            // to the pen.
            glyph.x = pen + kerning;
            pen += measure.Advance(k, line.begin);
        }
    }
}

}  // namespace Orvane::Engine
