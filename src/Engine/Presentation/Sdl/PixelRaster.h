#pragma once

#include <cstdint>

namespace Orvane::Engine::Presentation {

struct DrawList;
struct DrawItem;

// A colour as bytes, alpha 255 for opaque.
struct PixelColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
};

// Draws straight into a picture of four bytes a pixel with one byte a channel, whichever order its
// channels come in: what a software renderer costs in its queue and its per-pixel tests is gone. A
// pixel belongs to a shape when its centre lies inside it; everything is clipped to the picture.
class PixelRaster {
public:
    PixelRaster() = default;
    // `pitch` in bytes; the shifts place red, green and blue, `alphaMask` is set in every pixel written.
    PixelRaster(void* pixels, int width, int height, int pitch, int redShift, int greenShift, int blueShift,
                uint32_t alphaMask);

    int width() const { return width_; }
    int height() const { return height_; }

    // The list's triangles of `item`, flat-shaded by their first corner's colour, blended when it is
    // not opaque. Triangles that fan out from one corner, each sharing an edge with the one before, are
    // filled as the polygon they make up when it is convex.
    void Triangles(const DrawList& list, const DrawItem& item);
    void Rect(float x, float y, float width, float height, PixelColor color);
    void RoundedRect(float x, float y, float width, float height, float radius, PixelColor color);
    // Whole rows [top, bottom) in one opaque colour.
    void Rows(int top, int bottom, PixelColor color);
    // A coverage mask (one byte a pixel) at whole pixels, or scaled by `scale` (nearest pixel) at
    // (x, y), in `color` with its alpha times the coverage.
    void Coverage(const uint8_t* mask, int maskWidth, int maskHeight, int x, int y, PixelColor color);
    void ScaledCoverage(const uint8_t* mask, int maskWidth, int maskHeight, float x, float y, float scale,
                        PixelColor color);

private:
    uint32_t Map(PixelColor c) const {
        return (static_cast<uint32_t>(c.r) << redShift_) | (static_cast<uint32_t>(c.g) << greenShift_) |
               (static_cast<uint32_t>(c.b) << blueShift_) | alphaMask_;
    }
    uint32_t* Row(int row) const {
        return reinterpret_cast<uint32_t*>(pixels_ + static_cast<intptr_t>(row) * pitch_);
    }
    void Span(int row, int from, int to, uint32_t pixel, uint32_t alpha);
    // Corners as (x, y) floats, a fan around the first; one that is not convex is filled triangle by
    // triangle.
    template <bool kOpaque>
    void Polygon(const void* corners, int count, uint32_t pixel, uint32_t weight);

    uint8_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    int redShift_ = 16;
    int greenShift_ = 8;
    int blueShift_ = 0;
    uint32_t alphaMask_ = 0;
};

}  // namespace Orvane::Engine::Presentation
