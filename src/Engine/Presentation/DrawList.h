#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/UI/Color.h"
#include "Engine/UI/TextLabel.h"

namespace Orvane::Engine {
class Font;
}

namespace Orvane::Engine::Presentation {

// A corner of a flat-shaded triangle in window pixels (origin top left, y down), its colour in bytes
// as the drawing backends take them.
struct DrawVertex {
    float x = 0.0f;
    float y = 0.0f;
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

enum class DrawKind : uint8_t {
    Triangles,  // indices [first, first + count) into the list's indices
    Rect,       // a plain rectangle
    Image,      // a sprite by key, or its placeholder: a rounded rectangle with the key's initials
    Text,       // a text laid out in the rectangle
};

// One thing to draw, in the order the list holds them (back to front). Rectangles are in window pixels.
struct DrawItem {
    DrawKind kind = DrawKind::Rect;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Color color{1.0f};  // alpha already multiplied by the canvas groups'
    uint32_t first = 0;
    uint32_t count = 0;
    // Triangles: each run of them that fans out from one corner makes a convex polygon, as the world's
    // faces do, so the drawing need not check.
    bool convex = false;
    // Image: the sprite key (empty for a plain picture) and the share of its width drawn (filled images).
    std::string_view sprite;
    float fill = 1.0f;
    // Text: laid out at `fontSize` pixels, wrapped at the rectangle's width when `wrap`.
    std::string_view text;
    const Font* font = nullptr;
    float fontSize = 0.0f;
    bool rich = false;
    bool wrap = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
};

// What one frame draws: the world's triangles and billboards, then the interface. The views point into
// the scene's components, valid until the scene changes.
struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawItem> items;
    // Where the screen's interface begins among the items (what comes before is the world's).
    size_t interfaceFrom = 0;

    void Clear() {
        vertices.clear();
        indices.clear();
        items.clear();
        interfaceFrom = 0;
    }
};

// Bytes from a colour in [0, 1] (outside it, and not a number, clamped).
inline DrawVertex MakeVertex(float x, float y, const Color& color) {
    const auto byte = [](float c) {
        return static_cast<uint8_t>((c > 0.0f ? (c < 1.0f ? c : 1.0f) : 0.0f) * 255.0f + 0.5f);
    };
    return {x, y, byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace Orvane::Engine::Presentation
