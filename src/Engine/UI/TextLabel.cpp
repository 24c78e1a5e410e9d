#include "Engine/UI/TextLabel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Text/Font.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Engine {

namespace {
constexpr float kFitTolerance = 0.01f;

struct Glyph {
    uint32_t codepoint;
    float scale;  // of the label's size
    bool sprite;
};

// One code point from UTF-8 at `at`, advancing it; a malformed sequence reads as U+FFFD, one byte long.
uint32_t DecodeUtf8(std::string_view text, size_t& at) {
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

// Applies a tag's effect on the glyphs after it; false when it is no tag the labels know.
bool ApplyTag(std::string_view tag, float baseSize, std::vector<float>& sizes, std::vector<Glyph>& out) {
    for (std::string_view plain : {"b", "/b", "i", "/i", "/color"})
        if (EqualsNoCase(tag, plain))
            return true;
    if (StartsWithNoCase(tag, "color="))
        return true;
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
        if (error != std::errc() || end != value.data() + value.size() || !(number >= 0.0f))
            return false;
        sizes.push_back(percent ? number / 100.0f : (baseSize > 0.0f ? number / baseSize : 1.0f));
        return true;
    }
    if (StartsWithNoCase(tag, "sprite")) {
        out.push_back({0, sizes.back(), true});
        return true;
    }
    return false;
}

void ToGlyphs(std::string_view text, bool rich, float baseSize, std::vector<Glyph>& out) {
    std::vector<float> sizes{1.0f};
    size_t at = 0;
    while (at < text.size()) {
        if (rich && text[at] == '<') {
            const size_t close = text.find('>', at + 1);
            const size_t reopen = text.find('<', at + 1);
            if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close) &&
                ApplyTag(text.substr(at + 1, close - at - 1), baseSize, sizes, out)) {
                at = close + 1;
                continue;
            }
        }
        out.push_back({DecodeUtf8(text, at), sizes.back(), false});
    }
}

bool IsSpace(const Glyph& glyph) {
    return !glyph.sprite && (glyph.codepoint == ' ' || glyph.codepoint == '\t');
}

struct Measurer {
    const Font& font;
    float size;
    const std::vector<Glyph>& glyphs;

    // The advance of glyph k on a line that starts at `lineStart`.
    float Advance(size_t k, size_t lineStart) const {
        const Glyph& glyph = glyphs[k];
        const float glyphSize = size * glyph.scale;
        if (glyph.sprite)
            return glyphSize;
        float advance = font.Advance(glyph.codepoint, glyphSize);
        if (k > lineStart && !glyphs[k - 1].sprite)
            advance += font.Kerning(glyphs[k - 1].codepoint, glyph.codepoint, glyphSize);
        return advance;
    }

    float Width(size_t begin, size_t end) const {
        while (end > begin && IsSpace(glyphs[end - 1]))
            --end;
        float width = 0.0f;
        for (size_t k = begin; k < end; ++k)
            width += Advance(k, begin);
        return width;
    }

    float Height(size_t begin, size_t end) const {
        float scale = end > begin ? 0.0f : 1.0f;
        for (size_t k = begin; k < end; ++k)
            scale = std::max(scale, glyphs[k].scale);
        return font.LineHeight(size * scale);
    }
};
}  // namespace

TextMetrics TextLabel::Measure(float size, float wrapWidth) const {
    TextMetrics metrics;
    if (text_.empty())
        return metrics;
    std::vector<Glyph> glyphs;
    glyphs.reserve(text_.size());
    ToGlyphs(text_, richText_, size, glyphs);
    const Measurer measure{resolvedFont(), size, glyphs};
    const bool wrap = wordWrapping_ && wrapWidth > 0.0f;

    const auto endLine = [&](size_t begin, size_t end) {
        metrics.width = std::max(metrics.width, measure.Width(begin, end));
        metrics.height += measure.Height(begin, end);
        ++metrics.lines;
    };
    size_t lineStart = 0;
    float x = 0.0f;
    size_t lastSpace = SIZE_MAX;
    for (size_t k = 0; k < glyphs.size(); ++k) {
        if (!glyphs[k].sprite && glyphs[k].codepoint == '\n') {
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
                x = measure.Width(lineStart, k);
            } else {
                endLine(lineStart, k);
                lineStart = k;
                x = 0.0f;
            }
            advance = measure.Advance(k, lineStart);
        }
        x += advance;
        if (IsSpace(glyphs[k]))
            lastSpace = k;
    }
    endLine(lineStart, glyphs.size());
    return metrics;
}

const Font& TextLabel::resolvedFont() const {
    return font_ != nullptr ? *font_ : FontSettings::Current().DefaultFont();
}

Vector2 TextLabel::RectSize() const {
    const RectTransform* rect = RectTransform::Of(gameObject());
    return rect != nullptr ? rect->rect().size() : Vector2(0.0f);
}

float TextLabel::resolvedFontSize() const {
    if (!autoSize_)
        return fontSize_;
    const Vector2 box = RectSize();
    if (cacheValid_ && box == cachedRectSize_)
        return cachedFontSize_;
    float chosen = fontSizeMin_;
    for (float size = fontSizeMax_; size > fontSizeMin_;
         size = size == std::floor(size) ? size - 1.0f : std::floor(size)) {
        const TextMetrics metrics = Measure(size, box.x);
        if (metrics.width <= box.x + kFitTolerance && metrics.height <= box.y + kFitTolerance) {
            chosen = size;
            break;
        }
    }
    cachedRectSize_ = box;
    cachedFontSize_ = chosen;
    cacheValid_ = true;
    return chosen;
}

float TextLabel::preferredWidth() const {
    return Measure(LayoutFontSize(), 0.0f).width;
}

float TextLabel::preferredHeight() const {
    return Measure(LayoutFontSize(), RectSize().x).height;
}

void TextLabel::SetText(std::string text) {
    text_ = std::move(text);
    Changed();
}
void TextLabel::SetFontSize(float size) {
    fontSize_ = size;
    Changed();
}
void TextLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    Changed();
}
void TextLabel::SetFontSizeMin(float size) {
    fontSizeMin_ = size;
    Changed();
}
void TextLabel::SetFontSizeMax(float size) {
    fontSizeMax_ = size;
    Changed();
}
void TextLabel::SetWordWrapping(bool on) {
    wordWrapping_ = on;
    Changed();
}
void TextLabel::SetRichText(bool on) {
    richText_ = on;
    Changed();
}
void TextLabel::SetFont(const Font* font) {
    font_ = font;
    Changed();
}

}  // namespace Orvane::Engine
