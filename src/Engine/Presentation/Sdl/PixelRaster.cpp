#include "Engine/Presentation/Sdl/PixelRaster.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "Engine/Presentation/DrawList.h"

namespace Orvane::Engine::Presentation {

namespace {
// Glyphs placed farther off the picture than this are not looked at (and their arithmetic stays in range).
constexpr int kFarthest = 1 << 24;

// The first pixel whose centre lies at or past `at` (clamped to be positive first, so truncation floors).
int First(float at, float extent) {
    // One max and one min, not branches nor masks: it runs for both ends of every row. Not a number
    // counts as 0, as `at > 0 ? at : 0` has it.
#if defined(__SSE2__)
    const __m128 low = _mm_max_ss(_mm_set_ss(at), _mm_setzero_ps());
    return static_cast<int>(_mm_cvtss_f32(_mm_min_ss(low, _mm_set_ss(extent))) + 0.5f);
#else
    const float low = at > 0.0f ? at : 0.0f;
    return static_cast<int>((low < extent ? low : extent) + 0.5f);
#endif
}

// Alpha as a weight out of 256, so that 255 keeps the colour whole.
uint32_t Weight(uint32_t alpha) {
    return alpha + (alpha >> 7);
}

// Four pixels in one register, stored at once.
using Quad = uint32_t __attribute__((vector_size(16)));

// A row's run of one colour in blocks of eight or four pixels, the last block overlapping the one before: the
// runs of a city's faces are a few pixels to a few dozen long, and a loop with a tail of its own
// mispredicts the tail's length. The blocks are stored from a register: a block built in memory for
// each run and read back at once costs more than the run's pixels.
[[gnu::always_inline]] inline void Fill(uint32_t* p, int n, uint32_t pixel) {
    const Quad quad = {pixel, pixel, pixel, pixel};
    if (n >= 8) {
        for (int x = 0; x + 8 <= n; x += 8) {
            std::memcpy(p + x, &quad, sizeof quad);
            std::memcpy(p + x + 4, &quad, sizeof quad);
        }
        std::memcpy(p + n - 8, &quad, sizeof quad);
        std::memcpy(p + n - 4, &quad, sizeof quad);
    } else if (n >= 4) {
        std::memcpy(p, &quad, sizeof quad);
        std::memcpy(p + n - 4, &quad, sizeof quad);
    } else {
        // One to three pixels: the first, the middle and the last cover them all.
        p[0] = pixel;
        p[n / 2] = pixel;
        p[n - 1] = pixel;
    }
}

// All four channels at once, two to a word.
uint32_t Blend(uint32_t dst, uint32_t src, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t rb = (((src & 0x00FF00FFu) * weight + (dst & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
    const uint32_t ag =
        (((src >> 8) & 0x00FF00FFu) * weight + ((dst >> 8) & 0x00FF00FFu) * keep) & 0xFF00FF00u;
    return rb | ag;
}

// `n` pixels blended towards `pixel` by `weight` out of 256; the same bytes as Blend, four pixels at a
// time, each channel in a lane of its own.
void BlendRun(uint32_t* p, int n, uint32_t pixel, uint32_t weight) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero);
    const __m128i source =
        _mm_mullo_epi16(_mm_unpacklo_epi64(one, one), _mm_set1_epi16(static_cast<short>(weight)));
    const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - weight));
    for (; x + 4 <= n; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
        const __m128i low =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), source), 8);
        const __m128i high =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), source), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < n; ++x)
        p[x] = Blend(p[x], pixel, weight);
}

// `n` pixels blended towards `pixel` by a coverage byte each, scaled by `alpha` out of 256: the same
// bytes as Blend with (Weight(cover) * alpha) >> 8, four pixels at a time. No coverage leaves a pixel
// as it was.
void CoverRun(uint32_t* p, const uint8_t* mask, int n, uint32_t pixel, uint32_t alpha) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero);
    const __m128i source = _mm_unpacklo_epi64(one, one);
    const __m128i whole = _mm_set1_epi16(256);
    const __m128i scale = _mm_set1_epi16(static_cast<short>(alpha));
    for (; x + 4 <= n; x += 4) {
        int covers = 0;
        std::memcpy(&covers, mask + x, 4);
        if (covers == 0)
            continue;
        // Each pixel's coverage in the four lanes of its channels.
        __m128i c = _mm_cvtsi32_si128(covers);
        c = _mm_unpacklo_epi8(c, c);
        c = _mm_unpacklo_epi16(c, c);
        __m128i weights[2] = {_mm_unpacklo_epi8(c, zero), _mm_unpackhi_epi8(c, zero)};
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
        const __m128i dst[2] = {_mm_unpacklo_epi8(d, zero), _mm_unpackhi_epi8(d, zero)};
        __m128i out[2];
        for (int k = 0; k < 2; ++k) {
            __m128i w = _mm_add_epi16(weights[k], _mm_srli_epi16(weights[k], 7));
            if (alpha < 256)
                w = _mm_srli_epi16(_mm_mullo_epi16(w, scale), 8);
            out[k] = _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(source, w), _mm_mullo_epi16(dst[k], _mm_sub_epi16(whole, w))),
                8);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), _mm_packus_epi16(out[0], out[1]));
    }
#endif
    for (; x < n; ++x)
        if (const uint32_t cover = mask[x]; cover != 0)
            p[x] = Blend(p[x], pixel, (Weight(cover) * alpha) >> 8);
}

// A premultiplied layer's `n` pixels over the picture's: each channel the layer's plus the picture's
// times what the layer leaves uncovered, then `alphaMask` set. The layer's channels never exceed its
// coverage (all of it is drawn by Blend), so the sums stay within a byte.
template <int kLane>
void OverRun(uint32_t* p, const uint32_t* layer, int n, uint32_t alphaMask, int x = 0) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi16(256);
    const __m128i mask = _mm_set1_epi32(static_cast<int>(alphaMask));
    constexpr int kAll = _MM_SHUFFLE(kLane, kLane, kLane, kLane);
    // Most of a layer is runs of one pixel (a panel's colour): what lies below is scaled as for the
    // four pixels before while they are the same.
    __m128i last = zero;
    __m128i keeps[2] = {whole, whole};
    for (; x + 4 <= n; x += 4) {
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(layer + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(l, zero)) == 0xFFFF)
            continue;  // nothing of the layer here
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(l, last)) != 0xFFFF) {
            last = l;
            const __m128i halves[2] = {_mm_unpacklo_epi8(l, zero), _mm_unpackhi_epi8(l, zero)};
            for (int k = 0; k < 2; ++k) {
                const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(halves[k], kAll), kAll);
                keeps[k] = _mm_sub_epi16(whole, _mm_add_epi16(a, _mm_srli_epi16(a, 7)));
            }
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
        const __m128i out[2] = {_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keeps[0]), 8),
                                _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keeps[1]), 8)};
        const __m128i sum = _mm_add_epi8(_mm_packus_epi16(out[0], out[1]), l);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), _mm_or_si128(sum, mask));
    }
#endif
    for (; x < n; ++x) {
        const uint32_t l = layer[x];
        if (l == 0)
            continue;
        const uint32_t keep = 256 - Weight((l >> (8 * kLane)) & 0xFFu);
        const uint32_t d = p[x];
        const uint32_t rb = (((d & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
        const uint32_t ag = (((d >> 8) & 0x00FF00FFu) * keep) & 0xFF00FF00u;
        p[x] = (l + (rb | ag)) | alphaMask;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same, eight pixels at a time where the processor has the wide registers (the lanes of each half
// are those of the four-pixel form); the rest as above.
template <int kLane>
[[gnu::target("avx2")]] void WideOverRun(uint32_t* p, const uint32_t* layer, int n, uint32_t alphaMask) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i whole = _mm256_set1_epi16(256);
    const __m256i mask = _mm256_set1_epi32(static_cast<int>(alphaMask));
    constexpr int kAll = _MM_SHUFFLE(kLane, kLane, kLane, kLane);
    __m256i last = zero;
    __m256i keeps[2] = {whole, whole};
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(layer + x));
        if (_mm256_testz_si256(l, l))
            continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(l, last)) != -1) {
            last = l;
            const __m256i halves[2] = {_mm256_unpacklo_epi8(l, zero), _mm256_unpackhi_epi8(l, zero)};
            for (int k = 0; k < 2; ++k) {
                const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(halves[k], kAll), kAll);
                keeps[k] = _mm256_sub_epi16(whole, _mm256_add_epi16(a, _mm256_srli_epi16(a, 7)));
            }
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + x));
        const __m256i low = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keeps[0]), 8);
        const __m256i high =
            _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keeps[1]), 8);
        const __m256i sum = _mm256_add_epi8(_mm256_packus_epi16(low, high), l);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x), _mm256_or_si256(sum, mask));
    }
    // The wide registers' upper halves cleared before the narrow code runs, or it waits on them.
    _mm256_zeroupper();
    OverRun<kLane>(p, layer, n, alphaMask, x);
}

bool Wide() {
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}
#else
template <int kLane>
void WideOverRun(uint32_t* p, const uint32_t* layer, int n, uint32_t alphaMask) {
    OverRun<kLane>(p, layer, n, alphaMask);
}
bool Wide() {
    return false;
}
#endif
}  // namespace

void PixelRaster::Attach(void* pixels, int width, int height, int pitch, int redShift, int greenShift,
                         int blueShift, uint32_t alphaMask) {
    pixels_ = static_cast<uint8_t*>(pixels);
    width_ = width;
    height_ = height;
    pitch_ = pitch;
    redShift_ = redShift;
    greenShift_ = greenShift;
    blueShift_ = blueShift;
    alphaMask_ = alphaMask;
}

void TileMarks::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    words_ = (width_ + 64 * kTile - 1) / (64 * kTile);
    bits_.assign(static_cast<size_t>(words_) * static_cast<size_t>(height_), 0);
    top_ = height_;
    bottom_ = 0;
}

void TileMarks::Clear() {
    if (bottom_ > top_)
        std::fill(bits_.begin() + static_cast<std::ptrdiff_t>(top_) * words_,
                  bits_.begin() + static_cast<std::ptrdiff_t>(bottom_) * words_, 0);
    top_ = height_;
    bottom_ = 0;
}

void PixelRaster::Span(int row, int from, int to, uint32_t pixel, uint32_t weight) {
    if (marks_ != nullptr)
        marks_->Mark(row, row + 1, from, to);
    uint32_t* p = Row(row);
    if (weight >= 256) {
        std::fill(p + from, p + to, pixel);
        return;
    }
    BlendRun(p + from, to - from, pixel, weight);
}

void PixelRaster::Lay(const uint32_t* layer, const TileMarks& marks, int alphaShift, int top,
                      int bottom) const {
    const bool wide = Wide();
    const auto lay = [&](auto lane) {
        marks.ForEachRun(top, bottom, [&](int row, int from, int to) {
            if (row >= height_ || to > width_)
                return;
            uint32_t* p = Row(row) + from;
            const uint32_t* l = layer + static_cast<ptrdiff_t>(row) * width_ + from;
            if (wide)
                WideOverRun<decltype(lane)::value>(p, l, to - from, alphaMask_);
            else
                OverRun<decltype(lane)::value>(p, l, to - from, alphaMask_);
        });
    };
    switch (alphaShift) {
        case 0:
            lay(std::integral_constant<int, 0>{});
            break;
        case 8:
            lay(std::integral_constant<int, 1>{});
            break;
        case 16:
            lay(std::integral_constant<int, 2>{});
            break;
        default:
            lay(std::integral_constant<int, 3>{});
            break;
    }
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

using Point = RasterPoint;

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

// Most of a city's faces far off are a row or a few high: their rows are found straight from the
// corners, each row's ends where the edges cross its centre line, with none of the walk along the
// sides set up. An edge crosses a row when one end lies above the centre line and the other on or
// below it, and its place there is worked out as a side's walk starts it, from its upper end.
constexpr int kFewRows = 3;

template <typename Span>
[[gnu::always_inline]] inline void ScanFewRows(const Point* points, int count, int row, int last, float width,
                                               const Span& span) {
    for (; row < last; ++row) {
        const float centre = static_cast<float>(row) + 0.5f;
        float from = width;
        float to = 0.0f;
        for (int i = 0, j = count - 1; i < count; j = i++) {
            const Point& p = points[j];
            const Point& q = points[i];
            if ((p.y < centre) == (q.y < centre))
                continue;
            const Point& a = p.y < q.y ? p : q;
            const Point& b = p.y < q.y ? q : p;
            const float x = a.x + (centre - a.y) * ((b.x - a.x) / (b.y - a.y));
            from = x < from ? x : from;
            to = x > to ? x : to;
        }
        const int begin = First(from, width);
        const int end = First(to, width);
        if (end > begin)
            span(row, begin, end);
    }
}

// Calls span(row, from, to) for each row of a convex polygon's pixels, clipped to the picture; a polygon
// that is not convex is done triangle by triangle (a fan around its first corner), each of which is.
// The rows of a convex polygon whose top and bottom corners are known, inlined into the loops over a
// list's polygons: most are a few rows high, and a call each would cost as much as their rows.
//
// Only rows [clip.top, clip.bottom) are spanned, each with the same ends as when the whole polygon is:
// the rows above are stepped through as they would be drawn, so that the ends, worked out a row from
// the one before, come out the same to the bit.
struct Clip {
    int top;
    int bottom;
};

template <typename Span>
[[gnu::always_inline]] inline void ScanConvex(const Point* points, int count, int top, int bottom,
                                              float width, float height, const Span& span, Clip clip) {
    int row = First(points[top].y, height);
    const int whole = First(points[bottom].y, height);
    const int last = std::min(whole, clip.bottom);
    if (last <= std::max(row, clip.top))
        return;
    if (whole - row <= kFewRows) {
        ScanFewRows(points, count, std::max(row, clip.top), last, width, span);
        return;
    }
    // The polygon's winding on the screen (rows down) says which way round from the top is its left
    // side, so that a row's ends need no sorting.
    float area = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Point& a = points[i];
        const Point& b = points[i + 1 < count ? i + 1 : 0];
        area += a.x * b.y - b.x * a.y;
    }
    if (!(area != 0.0f))
        return;  // a line: no pixel's centre inside
    Side forward(points, count, top, bottom, 1, height);
    Side backward(points, count, top, bottom, -1, height);
    Side& left = area > 0.0f ? backward : forward;
    Side& right = area > 0.0f ? forward : backward;
    if (!left.Enter(row) || !right.Enter(row))
        return;
    while (true) {
        const int stop = std::min({left.end, right.end, last});
        float from = left.x;
        float to = right.x;
        for (; row < stop && row < clip.top; ++row, from += left.slope, to += right.slope) {
        }
        for (; row < stop; ++row, from += left.slope, to += right.slope) {
            const int begin = First(from, width);
            const int end = First(to, width);
            if (end > begin)
                span(row, begin, end);
        }
        left.x = from;
        right.x = to;
        if (row >= last)
            return;
        if ((left.end <= row && !left.Enter(row)) || (right.end <= row && !right.Enter(row)))
            return;
    }
}

template <typename Span>
void Scan(const Point* points, int count, float width, float height, const Span& span, bool convex,
          Clip clip) {
    int top = 0;
    int bottom = 0;
    if (convex) {
        for (int i = 1; i < count; ++i) {
            top = points[i].y < points[top].y ? i : top;
            bottom = points[i].y >= points[bottom].y ? i : bottom;
        }
    } else if (!Convex(points, count, top, bottom)) {
        for (int k = 1; k + 1 < count; ++k) {
            const Point triangle[3] = {points[0], points[k], points[k + 1]};
            Scan(triangle, 3, width, height, span, false, clip);
        }
        return;
    }
    ScanConvex(points, count, top, bottom, width, height, span, clip);
}

// The fan of triangles from indices[i] on around one corner, each sharing an edge with the one before:
// a polygon, filled row by row as a whole, its inner edges never walked. Returns where the next one
// starts; `count` is 0 for a triangle that names a corner the list lacks or lies at no finite place.
[[gnu::always_inline]] inline size_t NextFan(const DrawList& list, size_t i, size_t end,
                                             std::array<Point, kMaxFan>& corners, int& count) {
    const DrawVertex* vertices = list.vertices.data();
    const uint32_t* indices = list.indices.data();
    const size_t vertexCount = list.vertices.size();
    count = 0;
    const uint32_t base = indices[i];
    if (base >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount)
        return i + 3;
    // Summed as they are read, not read back: a sum of the corners stored a moment before waits on
    // the stores.
    float sum = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const DrawVertex& v = vertices[indices[i + k]];
        corners[count++] = {v.x, v.y};
        sum += v.x + v.y;
    }
    size_t next = i + 3;
    while (next + 2 < end && count < kMaxFan && indices[next] == base &&
           indices[next + 1] == indices[next - 1] && indices[next + 2] < vertexCount) {
        const DrawVertex& v = vertices[indices[next + 2]];
        corners[count++] = {v.x, v.y};
        sum += v.x + v.y;
        next += 3;
    }
    if (!std::isfinite(sum))
        count = 0;
    return next;
}

size_t End(const DrawList& list, const DrawItem& item) {
    return std::min(static_cast<size_t>(item.first) + item.count, list.indices.size());
}
}  // namespace

namespace {
// A polygon's rows in `clip`, filled with `pixel` or, below a whole weight, blended towards it; `top` and
// `bottom` are its top and bottom corners, used when it is known to be convex.
template <bool kMarked>
[[gnu::always_inline]] inline void Paint(const Point* corners, int count, int top, int bottom, bool convex,
                                         uint32_t pixel, uint32_t weight, uint8_t* pixels, intptr_t pitch,
                                         TileMarks* marks, float width, float height, Clip clip) {
    const auto row = [pixels, pitch](int at) {
        return reinterpret_cast<uint32_t*>(pixels + static_cast<intptr_t>(at) * pitch);
    };
    const auto fill = [row, pixel, marks](int at, int from, int to) {
        if constexpr (kMarked)
            marks->Mark(at, at + 1, from, to);
        else
            (void)marks;
        Fill(row(at) + from, to - from, pixel);
    };
    const auto blend = [row, pixel, weight, marks](int at, int from, int to) {
        if constexpr (kMarked)
            marks->Mark(at, at + 1, from, to);
        else
            (void)marks;
        BlendRun(row(at) + from, to - from, pixel, weight);
    };
    if (weight >= 256) {
        if (convex)
            ScanConvex(corners, count, top, bottom, width, height, fill, clip);
        else
            Scan(corners, count, width, height, fill, false, clip);
    } else if (convex) {
        ScanConvex(corners, count, top, bottom, width, height, blend, clip);
    } else {
        Scan(corners, count, width, height, blend, false, clip);
    }
}

// The corners the polygon's rows start and end at: the first highest, the last lowest.
[[gnu::always_inline]] inline void Extremes(const Point* corners, int count, int& top, int& bottom) {
    top = 0;
    bottom = 0;
    for (int k = 1; k < count; ++k) {
        top = corners[k].y < corners[top].y ? k : top;
        bottom = corners[k].y >= corners[bottom].y ? k : bottom;
    }
}

// polygon(corners, count, top, bottom, shade) for each polygon whose fan starts in [from, stop), the
// fans walked as far as `end`; fans that name a missing corner, lie at no finite place or are wholly
// transparent are passed over.
template <typename Polygon>
[[gnu::always_inline]] inline void ForEachPolygon(const DrawList& list, size_t from, size_t stop, size_t end,
                                                  const Polygon& polygon) {
    std::array<Point, kMaxFan> corners;
    int count = 0;
    for (size_t i = from; i < stop && i + 2 < end;) {
        const DrawVertex& shade = list.vertices[list.indices[i] < list.vertices.size() ? list.indices[i] : 0];
        i = NextFan(list, i, end, corners, count);
        if (count == 0 || shade.a == 0)
            continue;
        int top = 0;
        int bottom = 0;
        Extremes(corners.data(), count, top, bottom);
        polygon(corners, count, top, bottom, shade);
    }
}
}  // namespace

void PixelRaster::Triangles(const DrawList& list, const DrawItem& item) {
    if (marks_ != nullptr)
        TrianglesOf<true>(list, item);
    else
        TrianglesOf<false>(list, item);
}

template <bool kMarked>
void PixelRaster::TrianglesOf(const DrawList& list, const DrawItem& item) {
    TileMarks* const marks = marks_;
    const auto width = static_cast<float>(width_);
    const auto height = static_cast<float>(height_);
    const Clip clip{0, height_};
    const size_t end = End(list, item);
    ForEachPolygon(list, item.first, end, end,
                   [&](const std::array<Point, kMaxFan>& corners, int count, int top, int bottom,
                       const DrawVertex& shade) {
                       Paint<kMarked>(corners.data(), count, top, bottom, item.convex,
                                      Map({shade.r, shade.g, shade.b, 255}), Weight(shade.a), pixels_, pitch_,
                                      marks, width, height, clip);
                   });
}

void PixelRaster::StartBands(int bands, int slices) {
    const int rows = std::max(height_, 0);
    const int count = std::clamp(bands, 1, std::clamp(rows, 1, 0xFFFF));
    // What each row of the last fill took, its band's time spread over its rows, weighed in with the
    // fills before.
    const bool measured = rowTime_.size() == static_cast<size_t>(rows) && bandOf_.size() == rowTime_.size() &&
                          bandTime_.size() + 1 == bandTop_.size();
    if (!measured)
        rowTime_.assign(static_cast<size_t>(rows), 1.0f);
    double total = 0.0;
    for (int row = 0; row < rows; ++row) {
        float& time = rowTime_[static_cast<size_t>(row)];
        if (measured) {
            const int band = bandOf_[static_cast<size_t>(row)];
            const float share =
                bandTime_[static_cast<size_t>(band)] / static_cast<float>(BandBottom(band) - BandTop(band));
            time = 0.5f * time + 0.5f * share;
        }
        time = std::max(time, 1e-12f);
        total += time;
    }
    bandTop_.assign(static_cast<size_t>(count) + 1, rows);
    bandTop_[0] = 0;
    double sum = 0.0;
    for (int row = 0, band = 1; row < rows && band < count; ++row) {
        sum += rowTime_[static_cast<size_t>(row)];
        while (band < count && sum >= total * band / count)
            bandTop_[static_cast<size_t>(band++)] = row + 1;
    }
    // None empty, none past the picture.
    for (int band = 1; band < count; ++band)
        bandTop_[static_cast<size_t>(band)] =
            std::clamp(bandTop_[static_cast<size_t>(band)], bandTop_[static_cast<size_t>(band) - 1] + 1,
                       rows - (count - band));
    bandOf_.resize(static_cast<size_t>(rows));
    for (int band = 0; band < count; ++band)
        std::fill(bandOf_.begin() + BandTop(band), bandOf_.begin() + BandBottom(band),
                  static_cast<uint16_t>(band));
    bandTime_.assign(static_cast<size_t>(count), 0.0f);
    layOver_ = nullptr;
    wantedSlices_ = std::max(slices, 1);
    slices_ = 0;
    bandList_ = nullptr;
    runs_.clear();
}

void PixelRaster::AddRun(const DrawList& list, const DrawItem& item) {
    const size_t end = End(list, item);
    if (list.vertices.empty() || static_cast<size_t>(item.first) + 2 >= end)
        return;
    bandList_ = &list;
    runs_.push_back({item.first, end, item.convex});
}

namespace {
// Whether the triangle at `at` starts a polygon of its own, as NextFan walks the run from its start: it
// does when it cannot go on the fan of the one before; when it could, it may still start one (the fan
// before is full), and false is said.
bool StartsFan(const uint32_t* indices, size_t first, size_t at) {
    return at == first || indices[at] != indices[at - 3] || indices[at + 1] != indices[at - 1];
}
}  // namespace

void PixelRaster::SliceStart(size_t at, size_t& run, size_t& from) const {
    for (run = 0; run < runs_.size(); ++run) {
        const BandRun& r = runs_[run];
        const size_t triangles = (r.end - r.first) / 3;
        if (at >= triangles * 3) {
            at -= triangles * 3;
            continue;
        }
        const uint32_t* indices = bandList_->indices.data();
        for (from = r.first + at / 3 * 3; from + 2 < r.end; from += 3)
            if (StartsFan(indices, r.first, from))
                return;
        at = 0;  // the rest of this run goes on one polygon: the slice starts with the next run
    }
    from = 0;
}

int PixelRaster::Slices() {
    size_t total = 0;
    for (const BandRun& run : runs_)
        total += (run.end - run.first) / 3 * 3;
    slices_ = runs_.empty() ? 0 : wantedSlices_;
    if (slice_.size() < static_cast<size_t>(slices_ + 1))
        slice_.resize(static_cast<size_t>(slices_ + 1));
    for (int k = 0; k <= slices_; ++k) {
        Slice& slice = slice_[static_cast<size_t>(k)];
        SliceStart(total * static_cast<size_t>(k) / static_cast<size_t>(std::max(slices_, 1)), slice.run,
                   slice.from);
        if (k == slices_)
            break;
        if (slice.bins.size() < static_cast<size_t>(BandCount()))
            slice.bins.resize(static_cast<size_t>(BandCount()));
        for (std::vector<uint32_t>& bin : slice.bins)
            bin.clear();
        slice.used = 0;
        slice.polygons.clear();
    }
    return slices_;
}

void PixelRaster::GatherSlice(int k) {
    Slice& slice = slice_[static_cast<size_t>(k)];
    const Slice& next = slice_[static_cast<size_t>(k) + 1];
    const DrawList& list = *bandList_;
    const auto height = static_cast<float>(height_);
    for (size_t r = slice.run; r < runs_.size() && r <= next.run; ++r) {
        const BandRun& run = runs_[r];
        // Fans are walked to the run's end, as Triangles walks them, and the slice stops where the next
        // one starts.
        const size_t stop = r == next.run ? next.from : run.end;
        const auto gather = [&](const std::array<Point, kMaxFan>& corners, int count, int top, int bottom,
                                const DrawVertex& shade) {
            // Rows are those whose centres lie between the top corner and the bottom one.
            const int first = First(corners[static_cast<size_t>(top)].y, height);
            const int last = First(corners[static_cast<size_t>(bottom)].y, height);
            if (last <= first)
                return;
            const auto id = static_cast<uint32_t>(slice.polygons.size());
            slice.polygons.push_back({static_cast<uint32_t>(slice.used), static_cast<uint8_t>(count),
                                      static_cast<uint8_t>(top), static_cast<uint8_t>(bottom), run.convex,
                                      Map({shade.r, shade.g, shade.b, 255}), Weight(shade.a)});
            // All of the corners' room copied at once, which a few moves do, and the count kept.
            const size_t at = slice.used;
            if (slice.points.size() < at + kMaxFan)
                slice.points.resize(std::max(at + kMaxFan, slice.points.size() * 2));
            std::memcpy(slice.points.data() + at, corners.data(), sizeof corners);
            slice.used += static_cast<size_t>(count);
            for (int band = bandOf_[static_cast<size_t>(first)], to = bandOf_[static_cast<size_t>(last) - 1];
                 band <= to; ++band)
                slice.bins[static_cast<size_t>(band)].push_back(id);
        };
        ForEachPolygon(list, r == slice.run ? slice.from : run.first, stop, run.end, gather);
    }
}

void PixelRaster::FillBand(int band, bool background) {
    const auto start = std::chrono::steady_clock::now();
    const auto width = static_cast<float>(width_);
    const auto height = static_cast<float>(height_);
    const Clip clip{BandTop(band), BandBottom(band)};
    if (background)
        BackgroundRows(clip.top, clip.bottom);
    for (int k = 0; k < slices_; ++k) {
        const Slice& slice = slice_[static_cast<size_t>(k)];
        const Point* points = slice.points.data();
        for (const uint32_t id : slice.bins[static_cast<size_t>(band)]) {
            const BandPolygon& p = slice.polygons[id];
            Paint<false>(points + p.corners, p.count, p.top, p.bottom, p.convex, p.pixel, p.weight, pixels_,
                         pitch_, nullptr, width, height, clip);
        }
    }
    if (layOver_ != nullptr)
        Lay(layOver_, *layMarks_, layShift_, clip.top, clip.bottom);
    bandTime_[static_cast<size_t>(band)] =
        std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

uint32_t PixelRaster::Background(const PixelColor* bands, int bandCount, const DrawList& list,
                                 const DrawItem& item) {
    const uint32_t taken = PrepareBackground(bands, bandCount, &list, &item);
    BackgroundRows(0, height_);
    return taken;
}

uint32_t PixelRaster::PrepareBackground(const PixelColor* bands, int bandCount, const DrawList* list,
                                        const DrawItem* item) {
    // The run's first polygon (the ground, as the world sorts) when it is opaque and convex: its rows
    // are written with the sky's, each pixel once.
    uint32_t taken = 0;
    ground_ = 0;
    from_.assign(static_cast<size_t>(height_), 0);
    to_.assign(static_cast<size_t>(height_), 0);
    sky_.assign(static_cast<size_t>(height_), 0);
    const size_t end = list != nullptr && item != nullptr ? End(*list, *item) : 0;
    if (end > 0 && item->kind == DrawKind::Triangles && static_cast<size_t>(item->first) + 2 < end) {
        std::array<Point, kMaxFan> corners;
        int count = 0;
        const uint32_t base = list->indices[item->first];
        const size_t next = NextFan(*list, item->first, end, corners, count);
        int top = 0;
        int bottom = 0;
        if (count > 0 && list->vertices[base].a == 255 && Convex(corners.data(), count, top, bottom)) {
            const DrawVertex& shade = list->vertices[base];
            ground_ = Map({shade.r, shade.g, shade.b, 255});
            Scan(
                corners.data(), count, static_cast<float>(width_), static_cast<float>(height_),
                [&](int row, int from, int to) {
                    from_[static_cast<size_t>(row)] = from;
                    to_[static_cast<size_t>(row)] = to;
                },
                false, Clip{0, height_});
            taken = static_cast<uint32_t>(next - item->first);
        }
    }
    for (int band = 0; band < bandCount; ++band) {
        const uint32_t sky = Map(bands[band]);
        const int bottom = std::min(height_ * (band + 1) / bandCount, height_);
        for (int row = std::max(height_ * band / bandCount, 0); row < bottom; ++row)
            sky_[static_cast<size_t>(row)] = sky;
    }
    return taken;
}

void PixelRaster::BackgroundRows(int top, int bottom) const {
    top = std::clamp(top, 0, height_);
    bottom = std::clamp(bottom, top, std::min(height_, static_cast<int>(sky_.size())));
    for (int row = top; row < bottom; ++row) {
        uint32_t* p = Row(row);
        const uint32_t sky = sky_[static_cast<size_t>(row)];
        const int from = from_[static_cast<size_t>(row)];
        const int to = to_[static_cast<size_t>(row)];
        std::fill(p, p + from, sky);
        std::fill(p + from, p + to, ground_);
        std::fill(p + to, p + width_, sky);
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
    if (marks_ != nullptr && bottom > top)
        marks_->Mark(top, bottom, left, right);
    for (int row = top; row < bottom; ++row)
        CoverRun(Row(row) + left, mask + static_cast<ptrdiff_t>(row - y) * maskWidth + (left - x),
                 right - left, pixel, alpha);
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
    if (right > left && sampled_.size() < static_cast<size_t>(right - left))
        sampled_.resize(static_cast<size_t>(width_));
    if (marks_ != nullptr && right > left && bottom > top)
        marks_->Mark(top, bottom, left, right);
    for (int row = top; row < bottom; ++row) {
        const int my =
            std::clamp(static_cast<int>((static_cast<float>(row) + 0.5f - y) * step), 0, maskHeight - 1);
        const uint8_t* m = mask + static_cast<ptrdiff_t>(my) * maskWidth;
        // The row's coverage picked out first, then blended as an unscaled one is.
        float mx = (static_cast<float>(left) + 0.5f - x) * step;
        for (int col = left; col < right; ++col, mx += step)
            sampled_[static_cast<size_t>(col - left)] = m[std::clamp(static_cast<int>(mx), 0, maskWidth - 1)];
        CoverRun(Row(row) + left, sampled_.data(), right - left, pixel, alpha);
    }
}

}  // namespace Orvane::Engine::Presentation
