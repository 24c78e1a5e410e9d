#include "Engine/Presentation/Sdl/PixelRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "Engine/Presentation/DrawList.h"

namespace Orvane::Engine::Presentation {

namespace {
// Glyphs placed farther off the picture than this are not looked at (and their arithmetic stays in range).
constexpr int kFarthest = 1 << 24;

// The first pixel whose centre lies at or past `at` (clamped to be positive first, so truncation floors).
int First(float at, float extent) {
    // Written so that it compiles to min and max, not branches: it runs for both ends of every row.
    const float low = at > 0.0f ? at : 0.0f;
    return static_cast<int>((low < extent ? low : extent) + 0.5f);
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

namespace {
constexpr int kMaxFan = 16;

struct Point {
    float x;
    float y;
};

// One side of a polygon from its top corner down to its bottom one, stepped a row at a time.
class Side {
public:
    Side(const Point* points, int count, int top, int bottom, int step, float height)
        : points_(points), count_(count), at_(top), bottom_(bottom), step_(step), height_(height) {}

    // Onto the edge that crosses `row`'s centre line; false when the side has none left.
    bool Enter(int row) {
        while (at_ != bottom_) {
            int next = at_ + step_;
            next = next >= count_ ? next - count_ : (next < 0 ? next + count_ : next);
            const Point& a = points_[at_];
            const Point& b = points_[next];
            end = First(b.y, height_);
            at_ = next;
            if (end > row) {
                slope = (b.x - a.x) / (b.y - a.y);
                x = a.x + (static_cast<float>(row) + 0.5f - a.y) * slope;
                return true;
            }
        }
        return false;
    }

    float x = 0.0f;
    float slope = 0.0f;
    int end = 0;  // the first row past this edge

private:
    const Point* points_;
    int count_;
    int at_;
    int bottom_;
    int step_;
    float height_;
};

// Whether the corners make a convex polygon: they turn one way only, and go down without turning back
// up on both ways round from the top to the bottom (once round, not a star); `top` and `bottom` are
// found on the way.
bool Convex(const Point* points, int count, int& top, int& bottom) {
    bool left = false;
    bool right = false;
    top = 0;
    bottom = 0;
    for (int i = 0; i < count; ++i) {
        const Point& a = points[i];
        const Point& b = points[i + 1 < count ? i + 1 : i + 1 - count];
        const Point& c = points[i + 2 < count ? i + 2 : i + 2 - count];
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        left = left || turn > 0.0f;
        right = right || turn < 0.0f;
        if (a.y < points[top].y)
            top = i;
        if (a.y >= points[bottom].y)
            bottom = i;
    }
    if (left && right)
        return false;
    // Down both ways round: from the top forwards, and backwards.
    for (int i = top; i != bottom; i = i + 1 < count ? i + 1 : 0)
        if (points[i + 1 < count ? i + 1 : 0].y < points[i].y)
            return false;
    for (int i = top; i != bottom; i = i > 0 ? i - 1 : count - 1)
        if (points[i > 0 ? i - 1 : count - 1].y < points[i].y)
            return false;
    return true;
}
}  // namespace

template <bool kOpaque>
void PixelRaster::Polygon(const void* corners, int count, uint32_t pixel, uint32_t weight) {
    const auto* points = static_cast<const Point*>(corners);
    const auto width = static_cast<float>(width_);
    const auto height = static_cast<float>(height_);
    int top = 0;
    int bottom = 0;
    if (!Convex(points, count, top, bottom)) {
        // Triangle by triangle, each of which is convex.
        for (int k = 1; k + 1 < count; ++k) {
            const Point triangle[3] = {points[0], points[k], points[k + 1]};
            Polygon<kOpaque>(triangle, 3, pixel, weight);
        }
        return;
    }
    int row = First(points[top].y, height);
    const int last = First(points[bottom].y, height);
    if (last <= row)
        return;
    Side a(points, count, top, bottom, 1, height);
    Side b(points, count, top, bottom, -1, height);
    if (!a.Enter(row) || !b.Enter(row))
        return;
    while (true) {
        const int stop = std::min({a.end, b.end, last});
        for (; row < stop; ++row, a.x += a.slope, b.x += b.slope) {
            const int from = First(std::min(a.x, b.x), width);
            const int to = First(std::max(a.x, b.x), width);
            uint32_t* p = Row(row);
            if constexpr (kOpaque) {
                for (int x = from; x < to; ++x)
                    p[x] = pixel;
            } else {
                for (int x = from; x < to; ++x)
                    p[x] = Blend(p[x], pixel, weight);
            }
        }
        if (row >= last)
            return;
        if ((a.end <= row && !a.Enter(row)) || (b.end <= row && !b.Enter(row)))
            return;
    }
}

void PixelRaster::Triangles(const DrawList& list, const DrawItem& item) {
    const DrawVertex* vertices = list.vertices.data();
    const uint32_t* indices = list.indices.data();
    const size_t vertexCount = list.vertices.size();
    const size_t end = std::min(static_cast<size_t>(item.first) + item.count, list.indices.size());
    std::array<Point, kMaxFan> corners;
    size_t i = item.first;
    while (i + 2 < end) {
        const uint32_t base = indices[i];
        if (base >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) {
            i += 3;
            continue;
        }
        // A fan of triangles around one corner, each sharing an edge with the one before: a polygon,
        // filled row by row as a whole, its inner edges never walked.
        int count = 0;
        for (int k = 0; k < 3; ++k)
            corners[count++] = {vertices[indices[i + k]].x, vertices[indices[i + k]].y};
        size_t next = i + 3;
        while (next + 2 < end && count < kMaxFan && indices[next] == base &&
               indices[next + 1] == indices[next - 1] && indices[next + 2] < vertexCount) {
            corners[count++] = {vertices[indices[next + 2]].x, vertices[indices[next + 2]].y};
            next += 3;
        }
        const DrawVertex& shade = vertices[base];
        float sum = 0.0f;
        for (int k = 0; k < count; ++k)
            sum += corners[k].x + corners[k].y;
        if (std::isfinite(sum) && shade.a != 0) {
            const uint32_t pixel = Map({shade.r, shade.g, shade.b, 255});
            if (shade.a == 255)
                Polygon<true>(corners.data(), count, pixel, 256);
            else
                Polygon<false>(corners.data(), count, pixel, Weight(shade.a));
        }
        i = next;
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
    if (std::abs(x) > kFarthest || std::abs(y) > kFarthest)
        return;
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
    if (!(scale > 0.0f) || color.a == 0 || !(std::abs(x) < kFarthest && std::abs(y) < kFarthest))
        return;
    const int left = First(x, static_cast<float>(width_));
    const int right = First(x + static_cast<float>(maskWidth) * scale, static_cast<float>(width_));
    const int top = First(y, static_cast<float>(height_));
    const int bottom = First(y + static_cast<float>(maskHeight) * scale, static_cast<float>(height_));
    const uint32_t pixel = Map(color);
    const uint32_t alpha = Weight(color.a);
    const float step = 1.0f / scale;
    for (int row = top; row < bottom; ++row) {
        const int my =
            std::clamp(static_cast<int>((static_cast<float>(row) + 0.5f - y) * step), 0, maskHeight - 1);
        uint32_t* p = Row(row);
        const uint8_t* m = mask + static_cast<ptrdiff_t>(my) * maskWidth;
        float mx = (static_cast<float>(left) + 0.5f - x) * step;
        for (int col = left; col < right; ++col, mx += step) {
            const int source = std::clamp(static_cast<int>(mx), 0, maskWidth - 1);
            if (const uint32_t cover = m[source]; cover != 0)
                p[col] = Blend(p[col], pixel, (Weight(cover) * alpha) >> 8);
        }
    }
}

}  // namespace Orvane::Engine::Presentation
