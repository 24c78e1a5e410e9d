/*
 * Measures a label's text and finds the font size it is shown at. Measuring lays the text out anew
 * at each call, while the auto-size search, which may measure many times, keeps its last result
 * with the rectangle size it was found for. The setters drop that result through Changed(), and a
 * resized rectangle is noticed by comparing sizes.
 */
#include "Engine/UI/TextLabel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Scene/GameObject.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Engine {

namespace {
// Slack for rounding in the layout, so that a text exactly as large as its rectangle still counts
// as fitting.
constexpr float kFitTolerance = 0.01f;
}  // namespace

TextMetrics TextLabel::Measure(float size, float wrapWidth) const {
    if (text_.empty())
        return {};
    TextLayout layout;
    LayOutText(text_, richText_, resolvedFont(), size, wordWrapping_ ? wrapWidth : 0.0f, layout);
    return layout.metrics;
}

const Font& TextLabel::resolvedFont() const {
    return font_ != nullptr ? *font_ : FontSettings::Current().DefaultFont();
}

Vector2 TextLabel::RectSize() const {
    const RectTransform* rect = RectTransform::Of(gameObject());
    // Without a rectangle the width is 0, which Measure takes as no wrapping.
    return rect != nullptr ? rect->rect().size() : Vector2(0.0f);
}

float TextLabel::resolvedFontSize() const {
    if (!autoSize_)
        return fontSize_;
    const Vector2 box = RectSize();
    if (cacheValid_ && box == cachedRectSize_)
        return cachedFontSize_;
    float chosen = fontSizeMin_;
    // A fractional maximum is tried as it is, then rounded down: 20.5 with a minimum of 18 tries
    // 20.5, 20 and 19. The minimum itself is not measured, being the answer when nothing larger
    // fits.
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
