#include "Engine/Presentation/Sdl/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Presentation/DrawList.h"

namespace Orvane::Engine::Presentation {

namespace {
// The first pixel whose centre lies at or past `at` (clamped to be positive first, so truncation floors).
int First(float at, float extent) {
    return static_cast<int>(std::clamp(at, 0.0f, extent) + 0.5f);
}

// Alpha as a weight out of 256, so that 255 keeps the colour whole.
uint32_t Weight(uint32_t alpha) {
    return alpha + (alpha >> 7);
}

// All four channels at once, two to a word.
uint32_t Blend(uint32_t dst, uint32_t src, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t rb = (((src & 0x00FF00FFu) * weight + (dst & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
    const uint32_t ag =
        (((src >> 8) & 0x00FF00FFu) * weight + ((dst >> 8) & 0x00FF00FFu) * keep) & 0xFF00FF00u;
    return rb | ag;
}
}  // namespace

PixelRaster::PixelRaster(void* pixels, int width, int height, int pitch, int redShift, int greenShift,
                         int blueShift, uint32_t alphaMask)
    : pixels_(static_cast<uint8_t*>(pixels)),
      width_(width),
      height_(height),
      pitch_(pitch),
      redShift_(redShift),
      greenShift_(greenShift),
      blueShift_(blueShift),
      alphaMask_(alphaMask) {}

void PixelRaster::Span(int row, int from, int to, uint32_t pixel, uint32_t weight) {
    uint32_t* p = Row(row);
    if (weight >= 256) {
        std::fill(p + from, p + to, pixel);
        return;
    }
    for (int x = from; x < to; ++x)
        p[x] = Blend(p[x], pixel, weight);
}

void PixelRaster::Rows(int top, int bottom, PixelColor color) {
    top = std::clamp(top, 0, height_);
    bottom = std::clamp(bottom, top, height_);
    const uint32_t pixel = Map(color);
    for (int row = top; row < bottom; ++row)
        std::fill_n(Row(row), width_, pixel);
}

void PixelRaster::Triangles(const DrawList& list, const DrawItem& item) {
    const auto width = static_cast<float>(width_);
    const auto height = static_cast<float>(height_);
    const DrawVertex* vertices = list.vertices.data();
    const uint32_t* indices = list.indices.data();
    const size_t vertexCount = list.vertices.size();
    // Neighbouring triangles mostly share a colour: it is mapped once for the run.
    uint32_t lastKey = 0;
    uint32_t pixel = 0;
    uint32_t weight = 256;
    bool mapped = false;
    const uint32_t end = item.first + item.count;
    for (uint32_t i = item.first; i + 2 < end + 0u; i += 3) {
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount)
            continue;
        const DrawVertex* a = &vertices[indices[i]];
        const DrawVertex* b = &vertices[indices[i + 1]];
        const DrawVertex* c = &vertices[indices[i + 2]];
        if (!std::isfinite(a->x + a->y + b->x + b->y + c->x + c->y))
            continue;
        if (b->y < a->y)
            std::swap(a, b);
        if (c->y < b->y)
            std::swap(b, c);
        if (b->y < a->y)
            std::swap(a, b);
        const float span = c->y - a->y;
        if (!(span > 0.0f))
            continue;
        const int top = First(a->y, height);
        const int middle = First(b->y, height);
        const int bottom = First(c->y, height);
        if (bottom <= top)
            continue;
        const uint32_t key = static_cast<uint32_t>(a->r) | (static_cast<uint32_t>(a->g) << 8) |
                             (static_cast<uint32_t>(a->b) << 16) | (static_cast<uint32_t>(a->a) << 24);
        if (!mapped || key != lastKey) {
            pixel = Map({a->r, a->g, a->b, 255});
            weight = Weight(a->a);
            lastKey = key;
            mapped = true;
        }
        if (weight == 0)
            continue;
        // Rows are filled where their centre line crosses the triangle, stepping each edge's x by its
        // slope from row to row.
        const float longSlope = (c->x - a->x) / span;
        float longX = a->x + (static_cast<float>(top) + 0.5f - a->y) * longSlope;
        const auto fill = [&](int row, float p, float q) {
            const int from = First(std::min(p, q), width);
            const int to = First(std::max(p, q), width);
            if (to > from)
                Span(row, from, to, pixel, weight);
        };
        if (middle > top) {
            const float slope = (b->x - a->x) / (b->y - a->y);
            float x = a->x + (static_cast<float>(top) + 0.5f - a->y) * slope;
            for (int row = top; row < middle; ++row, x += slope, longX += longSlope)
                fill(row, longX, x);
        }
        if (bottom > middle) {
            const float slope = (c->x - b->x) / (c->y - b->y);
            float x = b->x + (static_cast<float>(middle) + 0.5f - b->y) * slope;
            for (int row = middle; row < bottom; ++row, x += slope, longX += longSlope)
                fill(row, longX, x);
        }
    }
}

void PixelRaster::Rect(float x, float y, float w, float h, PixelColor color) {
    if (!(w > 0.0f && h > 0.0f) || color.a == 0)
        return;
    const int left = First(x, static_cast<float>(width_));
    const int right = First(x + w, static_cast<float>(width_));
    const int top = First(y, static_cast<float>(height_));
    const int bottom = First(y + h, static_cast<float>(height_));
    const uint32_t pixel = Map(color);
    const uint32_t weight = Weight(color.a);
    for (int row = top; row < bottom && right > left; ++row)
        Span(row, left, right, pixel, weight);
}

void PixelRaster::RoundedRect(float x, float y, float w, float h, float radius, PixelColor color) {
    if (!(w > 0.0f && h > 0.0f) || color.a == 0)
        return;
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    const int top = First(y, static_cast<float>(height_));
    const int bottom = First(y + h, static_cast<float>(height_));
    const uint32_t pixel = Map(color);
    const uint32_t weight = Weight(color.a);
    for (int row = top; row < bottom; ++row) {
        // How far into a corner's band the row's centre lies, and the inset of the arc there.
        const float centre = static_cast<float>(row) + 0.5f;
        const float into = std::max({y + radius - centre, centre - (y + h - radius), 0.0f});
        const float inset = radius - std::sqrt(std::max(radius * radius - into * into, 0.0f));
        const int from = First(x + inset, static_cast<float>(width_));
        const int to = First(x + w - inset, static_cast<float>(width_));
        if (to > from)
            Span(row, from, to, pixel, weight);
    }
}

void PixelRaster::Coverage(const uint8_t* mask, int maskWidth, int maskHeight, int x, int y,
                           PixelColor color) {
    const int left = std::max(x, 0);
    const int right = std::min(x + maskWidth, width_);
    const int top = std::max(y, 0);
    const int bottom = std::min(y + maskHeight, height_);
    if (right <= left || color.a == 0)
        return;
    const uint32_t pixel = Map(color);
    const uint32_t alpha = Weight(color.a);
    for (int row = top; row < bottom; ++row) {
        uint32_t* p = Row(row);
        const uint8_t* m = mask + static_cast<ptrdiff_t>(row - y) * maskWidth - x;
        for (int col = left; col < right; ++col)
            if (const uint32_t cover = m[col]; cover != 0)
                p[col] = Blend(p[col], pixel, (Weight(cover) * alpha) >> 8);
    }
}

void PixelRaster::ScaledCoverage(const uint8_t* mask, int maskWidth, int maskHeight, float x, float y,
                                 float scale, PixelColor color) {
    if (!(scale > 0.0f) || color.a == 0)
        return;
    const int left = First(x, static_cast<float>(width_));
    const int right = First(x + static_cast<float>(maskWidth) * scale, static_cast<float>(width_));
    const int top = First(y, static_cast<float>(height_));
    const int bottom = First(y + static_cast<float>(maskHeight) * scale, static_cast<float>(height_));
    const uint32_t pixel = Map(color);
    const uint32_t alpha = Weight(color.a);
    for (int row = top; row < bottom; ++row) {
        const int my =
            std::min(static_cast<int>((static_cast<float>(row) + 0.5f - y) / scale), maskHeight - 1);
        uint32_t* p = Row(row);
        const uint8_t* m = mask + static_cast<ptrdiff_t>(std::max(my, 0)) * maskWidth;
        for (int col = left; col < right; ++col) {
            const int mx =
                std::clamp(static_cast<int>((static_cast<float>(col) + 0.5f - x) / scale), 0, maskWidth - 1);
            if (const uint32_t cover = m[mx]; cover != 0)
                p[col] = Blend(p[col], pixel, (Weight(cover) * alpha) >> 8);
        }
    }
}

}  // namespace Orvane::Engine::Presentation
