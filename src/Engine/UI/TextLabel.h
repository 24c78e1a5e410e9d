#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Math/Vector.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutElement.h"

namespace Orvane::Engine {

class Font;

enum class HorizontalAlignment : int32_t {
    Left = 0x1,
    Center = 0x2,
    Right = 0x4,
    Justified = 0x8,
    Flush = 0x10,
    Geometry = 0x20,
};

enum class VerticalAlignment : int32_t {
    Top = 0x100,
    Middle = 0x200,
    Bottom = 0x400,
    Baseline = 0x800,
    Geometry = 0x1000,
    Capline = 0x2000,
};

// A text label. With richText on, the markup the game writes stays in the text as written and is read
// when the text is measured (and drawn): <color=...> and </color>, <size=N%> or <size=N> and </size>,
// <sprite=...> (one em wide), <b>, <i> and their ends; anything else in angle brackets is plain text.
// Measured with the label's font (or the game's default font) at its rectangle's width; with auto-size
// on, the font size used is the largest whole size from the maximum down to the minimum at which the
// text fits the rectangle, else the minimum.
class TextLabel : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    float fontSizeMin() const { return fontSizeMin_; }
    void SetFontSizeMin(float size);
    float fontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMax(float size);
    bool wordWrapping() const { return wordWrapping_; }
    void SetWordWrapping(bool on);
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    // nullptr: the game's default font (FontSettings).
    const Font* font() const { return font_; }
    void SetFont(const Font* font);
    const Font& resolvedFont() const;

    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;

    // The size the text is shown at: fontSize, or the auto-size result for the rectangle as it is now.
    float resolvedFontSize() const;
    // The text laid out at `size`, wrapped at `wrapWidth` when word wrapping is on and wrapWidth > 0.
    TextMetrics Measure(float size, float wrapWidth) const;

    // For layout groups: the unwrapped width and the height wrapped at the rectangle's width, at the
    // font size (the maximum with auto-size).
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

private:
    float LayoutFontSize() const { return autoSize_ ? fontSizeMax_ : fontSize_; }
    Vector2 RectSize() const;
    void Changed() { cacheValid_ = false; }

    std::string text_;
    float fontSize_ = 36.0f;
    bool autoSize_ = false;
    float fontSizeMin_ = 18.0f;
    float fontSizeMax_ = 72.0f;
    bool wordWrapping_ = true;
    bool richText_ = true;
    const Font* font_ = nullptr;

    mutable bool cacheValid_ = false;
    mutable Vector2 cachedRectSize_{0.0f, 0.0f};
    mutable float cachedFontSize_ = 0.0f;
};

// The plain label of the interface toolkit.
class Text final : public TextLabel {};

// The label of the rich-text renderer; its font material is the material it is drawn with.
class RichText final : public TextLabel {
public:
    Material* fontSharedMaterial() const { return material; }
    void SetFontSharedMaterial(Material* value) { material = value; }
};

}  // namespace Orvane::Engine
