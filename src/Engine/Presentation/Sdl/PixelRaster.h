#pragma once

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <vector>

#include "Engine/Presentation/BandWorkers.h"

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

// Which pieces of 16 pixels of each row were written, so that a layer is cleared and laid over only
// where something was drawn into it.
class TileMarks {
public:
    static constexpr int kTile = 16;

    // A picture of that size, nothing marked.
    void Resize(int width, int height);
    // Rows [top, bottom) from pixel `from` to before `to`, clipped to the picture by the caller.
    void Mark(int top, int bottom, int from, int to) {
        const int first = from / kTile;
        const int last = (to - 1) / kTile;
        top_ = top < top_ ? top : top_;
        bottom_ = bottom > bottom_ ? bottom : bottom_;
        for (int row = top; row < bottom; ++row) {
            uint64_t* bits = bits_.data() + static_cast<size_t>(row) * static_cast<size_t>(words_);
            for (int tile = first; tile <= last;) {
                const int bit = tile & 63;
                const int n = std::min(last - tile + 1, 64 - bit);
                bits[tile >> 6] |= (n == 64 ? ~uint64_t{0} : ((uint64_t{1} << n) - 1)) << bit;
                tile += n;
            }
        }
    }
    void Clear();
    // How many pixels the marks are for.
    size_t Pixels() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }
    // run(row, from, to) for each stretch of marked pieces of a row, in pixels clipped to the width;
    // with `top` and `bottom`, of rows [top, bottom) only.
    template <typename Run>
    void ForEachRun(const Run& run) const {
        ForEachRun(0, INT_MAX, run);
    }
    template <typename Run>
    void ForEachRun(int top, int bottom, const Run& run) const {
        const int tiles = words_ * 64;
        if (tiles == 0)
            return;
        for (int row = std::max(top_, top), last = std::min(bottom_, bottom); row < last; ++row) {
            const uint64_t* bits = bits_.data() + static_cast<size_t>(row) * static_cast<size_t>(words_);
            for (int tile = Next(bits, 0, false); tile < tiles;) {
                const int end = Next(bits, tile, true);
                run(row, tile * kTile, std::min(end * kTile, width_));
                tile = end < tiles ? Next(bits, end, false) : tiles;
            }
        }
    }

private:
    // The first piece at or after `from` that is marked (or, with `clear`, is not); past the last: the
    // row's bit count.
    int Next(const uint64_t* bits, int from, bool clear) const {
        int word = from >> 6;
        uint64_t w = (clear ? ~bits[word] : bits[word]) & (~uint64_t{0} << (from & 63));
        while (w == 0) {
            if (++word == words_)
                return words_ * 64;
            w = clear ? ~bits[word] : bits[word];
        }
        return word * 64 + std::countr_zero(w);
    }

    int width_ = 0;
    int height_ = 0;
    int words_ = 0;
    int top_ = 0;  // the rows that hold marks
    int bottom_ = 0;
    std::vector<uint64_t> bits_;
};

// A corner of a polygon being filled, in pixels.
struct RasterPoint {
    float x;
    float y;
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
    // The same, its rows left to be written band by band by FillBand.
    uint32_t PrepareBackground(const PixelColor* bands, int bandCount, const DrawList* list = nullptr,
                               const DrawItem* item = nullptr);

    // Filling triangles band by band: the picture's rows in `bands` bands (fewer on a picture of fewer
    // rows), the runs to fill cut into about `slices` slices of even size, and nothing gathered yet. The
    // bands are cut where the last fills' time is shared out evenly, so that none holds up the rest.
    void StartBands(int bands, int slices);
    int BandCount() const { return static_cast<int>(bandTop_.size()) - 1; }
    int BandTop(int band) const { return bandTop_[static_cast<size_t>(band)]; }
    int BandBottom(int band) const { return bandTop_[static_cast<size_t>(band) + 1]; }
    // A layer laid (as Lay lays it) over each band once it is filled, until the next StartBands.
    void LayOverBands(const uint32_t* layer, const TileMarks* marks, int alphaShift) {
        layOver_ = layer;
        layMarks_ = marks;
        layShift_ = alphaShift;
    }
    // The triangles of `item` (of `list`, the same for every run) filled after the runs added before.
    void AddRun(const DrawList& list, const DrawItem& item);
    // How many slices the runs added make: call once they all are, before gathering.
    int Slices();
    // The polygons of a slice of the runs, as Triangles would fill them, kept in order, each in the
    // bands its rows touch. Different slices may be gathered at once, from different threads.
    void GatherSlice(int slice);
    // The band's rows of the background prepared (when `background`), then of the gathered polygons,
    // slice after slice in order: the band's pixels as Background and Triangles would have left them, run
    // after run. Different bands may be filled at once, from different threads.
    void FillBand(int band, bool background = false);
    // A coverage mask (one byte a pixel) at whole pixels, or scaled by `scale` (nearest pixel) at
    // (x, y), in `color` with its alpha times the coverage.
    void Coverage(const uint8_t* mask, int maskWidth, int maskHeight, int x, int y, PixelColor color);
    void ScaledCoverage(const uint8_t* mask, int maskWidth, int maskHeight, float x, float y, float scale,
                        PixelColor color);
    // Where each row is written from now on is marked there too (nullptr: nowhere), but for the sky
    // and the background.
    void MarkInto(TileMarks* marks) { marks_ = marks; }
    // A layer of the picture's size (rows four bytes a pixel apart, channels placed as the picture's)
    // laid over it where `marks` says: its colours are premultiplied, the byte at `alphaShift` is how
    // much of what lies below it covers.
    // Rows [top, bottom) only when given; different rows may be laid at once, from different threads.
    void Lay(const uint32_t* layer, const TileMarks& marks, int alphaShift, int top = 0,
             int bottom = INT_MAX) const;

private:
    uint32_t Map(PixelColor c) const {
        return (static_cast<uint32_t>(c.r) << redShift_) | (static_cast<uint32_t>(c.g) << greenShift_) |
               (static_cast<uint32_t>(c.b) << blueShift_) | alphaMask_;
    }
    uint32_t* Row(int row) const {
        return reinterpret_cast<uint32_t*>(pixels_ + static_cast<intptr_t>(row) * pitch_);
    }
    void Span(int row, int from, int to, uint32_t pixel, uint32_t alpha);
    // Rows [top, bottom) of the background prepared.
    void BackgroundRows(int top, int bottom) const;
    template <bool kMarked>
    void TrianglesOf(const DrawList& list, const DrawItem& item);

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
    std::vector<uint32_t> sky_;  // each row's sky
    uint32_t ground_ = 0;
    // A polygon gathered for the bands: its corners in its slice's points.
    struct BandPolygon {
        uint32_t corners;
        uint8_t count;
        uint8_t top;
        uint8_t bottom;
        bool convex;
        uint32_t pixel;
        uint32_t weight;  // 256 for opaque
    };
    // A cache line or more each: the threads gathering neighbours would otherwise write the same one.
    struct alignas(64) Slice {
        size_t run = 0;  // where it starts: a run, and an index there at which a polygon starts
        size_t from = 0;
        std::vector<RasterPoint> points;  // the first `used` of them
        size_t used = 0;
        std::vector<BandPolygon> polygons;
        std::vector<std::vector<uint32_t>> bins;  // each band's polygons, by their place in polygons
    };
    struct BandRun {
        size_t first;
        size_t end;
        bool convex;
    };
    // Where the slice that starts near `at` (counted in indices over all runs) starts.
    void SliceStart(size_t at, size_t& run, size_t& from) const;

    const uint32_t* layOver_ = nullptr;
    const TileMarks* layMarks_ = nullptr;
    int layShift_ = 24;
    std::vector<int> bandTop_ = {0, 0};  // each band's first row, and the picture's height last
    std::vector<uint16_t> bandOf_;       // each row's band
    std::vector<float> bandTime_;        // how long each band took to fill, in seconds
    std::vector<float> rowTime_;         // the time of a row's filling, smoothed over the last fills
    const DrawList* bandList_ = nullptr;
    std::vector<BandRun> runs_;
    int wantedSlices_ = 1;
    int slices_ = 0;
    std::vector<Slice> slice_;
    TileMarks* marks_ = nullptr;
    std::vector<uint8_t> sampled_;  // a scaled mask's row at the picture's pixels
};

}  // namespace Orvane::Engine::Presentation
