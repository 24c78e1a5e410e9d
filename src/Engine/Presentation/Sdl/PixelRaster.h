#pragma once

#include <cstdint>
#include <vector>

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
    // The picture drawn into from now on (buffers stay for the next): `pitch` in bytes; the shifts place
    // red, green and blue, `alphaMask` is set in every pixel written.
    void Attach(void* pixels, int width, int height, int pitch, int redShift, int greenShift, int blueShift,
                uint32_t alphaMask);

    // The list's triangles of `item`, flat-shaded by their first corner's colour, blended when it is
    // not opaque. Triangles that fan out from one corner, each sharing an edge with the one before, are
    // filled as the polygon they make up when it is convex (checked unless the item says so).
    void Triangles(const DrawList& list, const DrawItem& item);
    void Rect(float x, float y, float width, float height, PixelColor color);
    void RoundedRect(float x, float y, float width, float height, float radius, PixelColor color);
    // Whole rows [top, bottom) in one opaque colour.
    void Rows(int top, int bottom, PixelColor color);
    // The picture in `bandCount` bands of even height from the top, together with the first polygon of
    // the triangles of `item` when it is opaque and convex, so that each of those pixels is written once;
    // returns how many of the item's indices that polygon took (0 when none).
    uint32_t Background(const PixelColor* bands, int bandCount, const DrawList& list, const DrawItem& item);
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

    uint8_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    int redShift_ = 16;
    int greenShift_ = 8;
    int blueShift_ = 0;
    uint32_t alphaMask_ = 0;
    std::vector<int> from_;  // the background's polygon on each row
    std::vector<int> to_;
    std::vector<uint8_t> sampled_;  // a scaled mask's row at the picture's pixels
};

}  // namespace Orvane::Engine::Presentation
