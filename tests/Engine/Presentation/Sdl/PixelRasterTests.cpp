#include "Engine/Presentation/Sdl/PixelRaster.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Engine/Presentation/DrawList.h"
#include "Engine/Presentation/Sdl/BandWorld.h"

using namespace Orvane::Engine::Presentation;

namespace {

// A picture whose pixels all differ, in every channel, so that a pixel blended in another's place, or a
// channel in another's, shows.
struct Picture {
    static constexpr int kWidth = 16;
    static constexpr int kHeight = 2;

    Picture() : pixels(kWidth * kHeight) {
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = Background(static_cast<int>(i));
        raster.Attach(pixels.data(), kWidth, kHeight, kWidth * 4, 16, 8, 0, 0xFF000000u);
    }
    static uint32_t Background(int i) {
        const auto k = static_cast<uint32_t>(i);
        return 0xFF000000u | ((17 * k + 3) & 0xFF) << 16 | ((250 - 13 * k) & 0xFF) << 8 | ((41 * k) & 0xFF);
    }
    uint32_t At(int x, int y = 0) const { return pixels[static_cast<size_t>(y * kWidth + x)]; }

    std::vector<uint32_t> pixels;
    PixelRaster raster;
};

// Long runs are blended several pixels at a time, short ones and their tails one by one: every run
// length gives each pixel what a run of that one pixel gives it.
TEST(PixelRaster, TranslucentRunsBlendEachPixelAsARunOfOneWould) {
    const PixelColor colors[] = {{200, 40, 90, 128}, {10, 250, 120, 1}, {255, 255, 255, 254}};
    for (const PixelColor color : colors) {
        uint32_t alone[Picture::kWidth];
        for (int x = 0; x < Picture::kWidth; ++x) {
            Picture one;
            one.raster.Rect(static_cast<float>(x), 0.0f, 1.0f, 1.0f, color);
            alone[x] = one.At(x);
        }
        for (int width = 2; width <= Picture::kWidth; ++width) {
            Picture run;
            run.raster.Rect(0.0f, 0.0f, static_cast<float>(width), 1.0f, color);
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(run.At(x), alone[x]) << "width " << width << ", pixel " << x;
            if (width < Picture::kWidth) {
                EXPECT_EQ(run.At(width), Picture::Background(width));
            }
        }
    }
}

TEST(PixelRaster, CoverageBlendsEachPixelByItsOwnCoverAndLeavesUncoveredOnesAlone) {
    // Covers of every kind in one row, as a glyph's are: none, faint, half, whole.
    const uint8_t mask[13] = {0, 255, 128, 1, 0, 0, 0, 0, 77, 255, 0, 200, 3};
    for (const uint8_t alpha : {uint8_t{255}, uint8_t{140}}) {
        const PixelColor color{230, 20, 160, alpha};
        // Each pixel alone: a mask of its one cover at its place.
        const auto alone = [&](uint8_t cover, int x, int y) {
            Picture one;
            one.raster.Coverage(&cover, 1, 1, x, y, color);
            return one.At(x, y);
        };
        Picture whole;
        whole.raster.Coverage(mask, 13, 1, 0, 0, color);
        for (int x = 0; x < 13; ++x) {
            EXPECT_EQ(whole.At(x), alone(mask[x], x, 0)) << "pixel " << x << ", alpha " << int{alpha};
            if (mask[x] == 0) {
                EXPECT_EQ(whole.At(x), Picture::Background(x));
            }
        }
        // Scaled to twice its size, each cover lands on two pixels of two rows.
        Picture scaled;
        scaled.raster.ScaledCoverage(mask, 8, 1, 0.0f, 0.0f, 2.0f, color);
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 2; ++y)
                EXPECT_EQ(scaled.At(x, y), alone(mask[x / 2], x, y)) << x << ", " << y;
    }
}

// A convex face a few rows high or taller, slanted or reaching past the picture's edges, fills exactly
// the pixels whose centres lie inside it (those within a hair of an edge may go either way).
TEST(PixelRaster, AConvexFaceFillsThePixelsWhoseCentresLieInsideIt) {
    constexpr int kWidth = 24;
    constexpr int kHeight = 12;
    using Corners = std::vector<std::array<float, 2>>;
    const Corners faces[] = {
        {{2.2f, 3.1f}, {9.7f, 3.4f}, {8.9f, 4.2f}},                   // one row
        {{3.0f, 2.6f}, {12.4f, 3.0f}, {11.0f, 4.9f}, {1.2f, 4.1f}},   // two rows, four corners
        {{-3.0f, 5.2f}, {6.0f, 4.6f}, {7.5f, 7.7f}, {0.5f, 8.1f}},    // three rows, off the left edge
        {{20.0f, 0.8f}, {30.0f, 1.2f}, {22.5f, 3.4f}},                // off the right edge
        {{5.1f, -2.0f}, {9.0f, 1.6f}, {4.0f, 1.2f}},                  // off the top
        {{4.0f, 0.4f}, {18.0f, 2.0f}, {21.0f, 10.9f}, {2.0f, 9.3f}},  // many rows
        {{6.2f, 5.0f}, {6.8f, 5.3f}, {6.5f, 5.9f}},                   // smaller than a pixel
    };
    const auto side = [](const std::array<float, 2>& a, const std::array<float, 2>& b, float x, float y) {
        return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
    };
    for (size_t f = 0; f < std::size(faces); ++f) {
        const Corners& c = faces[f];
        DrawList list;
        for (const auto& p : c)
            list.vertices.push_back(MakeVertex(p[0], p[1], {1.0f, 0.0f, 0.0f, 1.0f}));
        for (uint32_t k = 1; k + 1 < c.size(); ++k)
            list.indices.insert(list.indices.end(), {0u, k, k + 1});
        DrawItem item;
        item.kind = DrawKind::Triangles;
        item.count = static_cast<uint32_t>(list.indices.size());
        item.convex = true;
        std::vector<uint32_t> pixels(kWidth * kHeight, 0);
        PixelRaster raster;
        raster.Attach(pixels.data(), kWidth, kHeight, kWidth * 4, 16, 8, 0, 0xFF000000u);
        raster.Triangles(list, item);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const float cx = static_cast<float>(x) + 0.5f;
                const float cy = static_cast<float>(y) + 0.5f;
                float least = 1e9f;
                bool inside = true;
                bool outside = true;
                for (size_t i = 0; i < c.size(); ++i) {
                    const auto& a = c[i];
                    const auto& b = c[(i + 1) % c.size()];
                    const float s = side(a, b, cx, cy);
                    const float length = std::hypot(b[0] - a[0], b[1] - a[1]);
                    least = std::min(least, std::abs(s) / length);
                    inside = inside && s > 0.0f;
                    outside = outside && s < 0.0f;
                }
                if (least < 1e-3f)
                    continue;
                const bool filled = pixels[static_cast<size_t>(y * kWidth + x)] != 0;
                EXPECT_EQ(filled, inside || outside) << "face " << f << ", pixel " << x << "," << y;
            }
        }
    }
}

// Drawn into a layer and laid over a picture, an interface comes out as drawn straight into it, to a
// step of rounding in each channel, whichever byte holds the layer's coverage; pixels the layer never
// touched stay as they were, up to the picture's right edge (not a whole number of marked pieces).
TEST(PixelRaster, ALayerLaidOverAPictureLooksAsIfDrawnStraightIntoIt) {
    constexpr int kWidth = 50;
    constexpr int kHeight = 6;
    const uint8_t glyph[12] = {0, 40, 255, 128, 255, 3, 90, 0, 255, 255, 17, 200};
    struct Format {
        int red, green, blue, alpha;
    };
    for (const Format f : {Format{16, 8, 0, 24}, Format{24, 16, 8, 0}, Format{0, 8, 16, 24}}) {
        const auto background = [&](int i) {
            const auto k = static_cast<uint32_t>(i);
            return (0xFFu << f.alpha) | ((17 * k + 3) & 0xFF) << f.red | ((250 - 13 * k) & 0xFF) << f.green |
                   ((41 * k) & 0xFF) << f.blue;
        };
        const auto draw = [&](PixelRaster& raster) {
            raster.Rect(3.0f, 1.0f, 30.0f, 3.0f, {200, 40, 90, 180});
            raster.Rect(40.0f, 0.0f, 10.0f, 2.0f, {10, 250, 120, 255});  // opaque, to the right edge
            raster.Coverage(glyph, 6, 2, 20, 2, {255, 255, 255, 230});
            raster.Rect(30.0f, 3.0f, 20.0f, 1.0f, {0, 0, 255, 60});
        };
        std::vector<uint32_t> straight(kWidth * kHeight);
        std::vector<uint32_t> laid(kWidth * kHeight);
        for (size_t i = 0; i < straight.size(); ++i)
            straight[i] = laid[i] = background(static_cast<int>(i));
        PixelRaster raster;
        raster.Attach(straight.data(), kWidth, kHeight, kWidth * 4, f.red, f.green, f.blue, 0xFFu << f.alpha);
        draw(raster);
        std::vector<uint32_t> layer(kWidth * kHeight, 0);
        TileMarks marks;
        marks.Resize(kWidth, kHeight);
        raster.Attach(layer.data(), kWidth, kHeight, kWidth * 4, f.red, f.green, f.blue, 0xFFu << f.alpha);
        raster.MarkInto(&marks);
        draw(raster);
        raster.MarkInto(nullptr);
        raster.Attach(laid.data(), kWidth, kHeight, kWidth * 4, f.red, f.green, f.blue, 0xFFu << f.alpha);
        raster.Lay(layer.data(), marks, f.alpha);
        for (size_t i = 0; i < laid.size(); ++i) {
            for (const int shift : {f.red, f.green, f.blue}) {
                const int a = static_cast<int>((straight[i] >> shift) & 0xFF);
                const int b = static_cast<int>((laid[i] >> shift) & 0xFF);
                ASSERT_LE(std::abs(a - b), 2) << "pixel " << i << ", channel at " << shift;
            }
            ASSERT_EQ(laid[i] >> f.alpha & 0xFF, 0xFFu) << "pixel " << i;
            if (layer[i] == 0) {
                ASSERT_EQ(laid[i], background(static_cast<int>(i))) << "pixel " << i;
            }
        }
        EXPECT_NE(laid[49], background(49)) << "the right edge's pixels are laid over too";
    }
}

// Gathered in slices and filled band by band, bands in any order, a world comes out as filled run after
// run by Triangles, to the byte: whatever the bands and slices, on pictures whose height is no multiple
// of them, down to a row.
TEST(PixelRaster, FillingBandByBandGivesThePixelsOfFillingRunAfterRun) {
    struct Case {
        int width, height, bands, slices;
    };
    const Case cases[] = {{64, 48, 1, 1}, {64, 48, 7, 3}, {64, 48, 20, 10}, {53, 37, 6, 4},
                          {40, 1, 5, 3},  {40, 2, 9, 50}, {97, 64, 64, 1}};
    for (const Case& c : cases) {
        const DrawList list = Orvane::Tests::BandWorld(c.width, c.height);
        const auto size = static_cast<size_t>(c.width) * static_cast<size_t>(c.height);
        std::vector<uint32_t> expected(size, 0xFF202020u);
        std::vector<uint32_t> banded(size, 0xFF202020u);
        PixelRaster raster;
        raster.Attach(expected.data(), c.width, c.height, c.width * 4, 16, 8, 0, 0xFF000000u);
        for (const DrawItem& item : list.items)
            raster.Triangles(list, item);
        raster.Attach(banded.data(), c.width, c.height, c.width * 4, 16, 8, 0, 0xFF000000u);
        // Twice: the second time in bands cut by how long the first one's took.
        for (int fill = 0; fill < 2; ++fill) {
            std::fill(banded.begin(), banded.end(), 0xFF202020u);
            raster.StartBands(c.bands, c.slices);
            for (const DrawItem& item : list.items)
                raster.AddRun(list, item);
            const int slices = raster.Slices();
            for (int k = slices - 1; k >= 0; --k)
                raster.GatherSlice(k);
            for (int band = raster.BandCount() - 1; band >= 0; --band)
                raster.FillBand(band);
            EXPECT_EQ(raster.BandBottom(raster.BandCount() - 1), c.height);
            EXPECT_EQ(banded, expected) << c.width << " x " << c.height << " in " << c.bands << " bands, "
                                        << c.slices << " slices, fill " << fill;
        }
    }
}

}  // namespace
