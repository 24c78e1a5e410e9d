/*
 * Draws small frames into an offscreen SDL surface and judges SdlDrawer by the pixels read back. A
 * frame can take two ways: straight into the surface's memory once SetSoftwareTarget has been
 * given it, or through the SDL renderer made over the same surface. Some tests compare the two
 * ways or check an area worked out by hand. Others hold a long-lived drawer that reuses earlier
 * frames, and a drawer with helper threads, to the pixels of a plain one. Pixels are read only
 * after SDL_RenderPresent, and a drawer must go before its renderer, and the renderer before its
 * surface.
 */
#include "Engine/Presentation/Sdl/SdlDrawer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Presentation/Sdl/BandWorld.h"
#include "Engine/Text/Font.h"
#include "Support/AllocationCounter.h"
#include "Support/AssetFolder.h"

using namespace Orvane::Engine;
using namespace Orvane::Engine::Presentation;

namespace {

// An offscreen picture drawn by the software renderer, as the benchmark draws.
class SdlDrawerTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override {
        // At 32 bits a pixel, each pixel reads back as one uint32_t with alpha in the top byte and
        // blue in the lowest.
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // The software renderer draws into the surface's memory without owning it, so it is
        // destroyed first.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    void Draw(const DrawList& list, bool rowFill) {
        // A new drawer for each call, so nothing kept from an earlier frame can help or spoil this
        // one. Only the surface carries over, and the frame has to cover what it held.
        SdlDrawer drawer(renderer);
        if (rowFill)
            drawer.SetSoftwareTarget(surface);
        drawer.Draw(list, kWidth, kHeight);
        // SDL may hold drawing commands back in a queue; presenting carries them out before the
        // pixels are read.
        SDL_RenderPresent(renderer);
    }
    uint32_t Pixel(int x, int y) const {
        // The pitch is the length of a row in bytes, possibly with padding, so it is divided by 4
        // to step in pixels. The mask drops alpha, leaving 0xRRGGBB to compare with kRed.
        // Coordinates are not checked.
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xFFFFFFu;
    }
    int Count(uint32_t rgb) const {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                n += Pixel(x, y) == rgb ? 1 : 0;
        return n;
    }

    // A run of opaque triangles: each entry three corners.
    static DrawList Triangles(std::initializer_list<std::array<float, 6>> triangles) {
        DrawList list;
        DrawItem item;
        item.kind = DrawKind::Triangles;
        for (const auto& t : triangles) {
            for (int k = 0; k < 3; ++k) {
                // Taken before the push below, the size is the index the new corner is about to
                // get. No corner is shared, so the indices simply count up.
                list.indices.push_back(static_cast<uint32_t>(list.vertices.size()));
                list.vertices.push_back(MakeVertex(t[2 * k], t[2 * k + 1], {1.0f, 0.0f, 0.0f, 1.0f}));
            }
        }
        item.count = static_cast<uint32_t>(list.indices.size());
        list.items.push_back(item);
        return list;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

constexpr uint32_t kRed = 0xFF0000u;

TEST_F(SdlDrawerTest, RowFillCoversAQuadsPixelsExactlyAndAgreesWithTheRenderer) {
    // Two triangles sharing a diagonal: the square [10, 30) x [20, 40), nothing else, no seam.
    const DrawList quad = Triangles({{10, 20, 30, 20, 30, 40}, {10, 20, 30, 40, 10, 40}});
    Draw(quad, true);
    // 20 columns by 20 rows. A pixel missed along the diagonal would lower the count; the corner
    // checks below show that the left and top edges belong to the square and the right and bottom
    // ones do not.
    EXPECT_EQ(Count(kRed), 400);
    EXPECT_EQ(Pixel(10, 20), kRed);
    EXPECT_EQ(Pixel(29, 39), kRed);
    EXPECT_NE(Pixel(30, 39), kRed);
    EXPECT_NE(Pixel(9, 20), kRed);
    EXPECT_NE(Pixel(10, 19), kRed);

    // A slanted triangle: within a pixel of SDL's own fill along its edges.
    const DrawList slanted = Triangles({{3.3f, 2.7f, 60.1f, 17.2f, 21.6f, 45.9f}});
    Draw(slanted, true);
    const int rows = Count(kRed);
    Draw(slanted, false);
    const int sdl = Count(kRed);
    EXPECT_NEAR(rows, sdl, 0.05 * sdl);
    // Half the cross product of two sides: (56.8 * 43.2 - 18.3 * 14.5) / 2 is about 1094 pixels.
    // This ties both counts to the true area, so that two fills wrong in the same way do not pass.
    EXPECT_NEAR(rows, 0.5 * std::abs((60.1 - 3.3) * (45.9 - 2.7) - (21.6 - 3.3) * (17.2 - 2.7)), 40.0);
}

TEST_F(SdlDrawerTest, FansFillLikeTheirTrianglesDrawnApart) {
    // Corners of a polygon, fanned out from the first as the world's faces are; the same triangles
    // with corners of their own cover the same pixels.
    const auto fan = [](std::initializer_list<std::array<float, 2>> corners, bool shared) {
        const std::vector<std::array<float, 2>> c(corners);
        DrawList list;
        DrawItem item;
        item.kind = DrawKind::Triangles;
        for (const auto& p : c)
            list.vertices.push_back(MakeVertex(p[0], p[1], {1.0f, 0.0f, 0.0f, 1.0f}));
        // A polygon of n corners gives n - 2 triangles: the six-cornered shape gives (0,1,2),
        // (0,2,3), (0,3,4) and (0,4,5).
        for (size_t k = 1; k + 1 < c.size(); ++k) {
            for (const size_t corner : {size_t{0}, k, k + 1}) {
                if (!shared) {
                    // A copy is appended for each use, and the first c.size() vertices stay in the
                    // list with no index pointing to them. Pushing an element of the same vector
                    // is allowed even when the push reallocates.
                    list.vertices.push_back(list.vertices[corner]);
                    list.indices.push_back(static_cast<uint32_t>(list.vertices.size() - 1));
                } else {
                    list.indices.push_back(static_cast<uint32_t>(corner));
                }
            }
        }
        item.count = static_cast<uint32_t>(list.indices.size());
        list.items.push_back(item);
        return list;
    };
    const std::initializer_list<std::array<float, 2>> shapes[] = {
        {{32, 2}, {56, 14}, {58, 36}, {30, 46}, {6, 34}, {8, 10}},  // convex, clipped at the bottom
        {{-10, 10}, {40, 4}, {70, 30}, {20, 60}},                   // reaching past the edges
        {{10, 10}, {50, 10}, {20, 24}, {50, 40}, {10, 40}},         // concave: fanned from a corner
    };
    for (const auto& shape : shapes) {
        Draw(fan(shape, false), true);
        const int apart = Count(kRed);
        Draw(fan(shape, true), true);
        // A few pixels of difference are allowed on the edges; the check below keeps two empty
        // pictures from agreeing.
        EXPECT_NEAR(Count(kRed), apart, 3);
        EXPECT_GT(apart, 300);
    }
}

TEST_F(SdlDrawerTest, DrawingStraightIntoThePictureCoversWhatTheRendererCovers) {
    // An empty list leaves just the background. It is kept pixel by pixel, so the comparison holds
    // even if the background is not one flat colour.
    Draw(DrawList{}, false);
    std::vector<uint32_t> sky;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            sky.push_back(Pixel(x, y));
    // Counts covered pixels without knowing their colour, which is what blended shapes need. A
    // pixel painted in exactly the background's colour would not be counted.
    const auto drawn = [&] {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                n += Pixel(x, y) != sky[static_cast<size_t>(y * kWidth + x)] ? 1 : 0;
        return n;
    };
    // The transparency sits in the corners' alpha. The run's own colour gets alpha zero below, and
    // yet more than 300 pixels must show, so that value must not be multiplied into the corners.
    DrawList translucent = Triangles({{3.3f, 2.7f, 60.1f, 17.2f, 21.6f, 45.9f}});
    for (DrawVertex& v : translucent.vertices)
        v.a = 128;
    translucent.items[0].color.a = 0.0f;  // a translucent run, first of the frame
    DrawList pictures;
    // The kind is left at its default, a filled rectangle. Its fractional position and size put
    // its edges inside pixels, where the two ways of drawing are likeliest to differ.
    DrawItem rect;
    rect.x = 5.5f;
    rect.y = 4.25f;
    rect.width = 30.0f;
    rect.height = 20.5f;
    rect.color = {0.9f, 0.1f, 0.2f, 0.6f};
    pictures.items.push_back(rect);
    // No such picture exists, so a placeholder is drawn in its stead. It overlaps the rectangle
    // from x 30 to 35.5 and y 20 to 24.75.
    DrawItem placeholder = rect;
    placeholder.kind = DrawKind::Image;
    placeholder.sprite = "UI/NoSuchPicture";
    placeholder.x = 30.0f;
    placeholder.y = 20.0f;
    placeholder.color = {1.0f, 1.0f, 1.0f, 1.0f};
    pictures.items.push_back(placeholder);
    const DrawList opaque = Triangles({{3.3f, 2.7f, 60.1f, 17.2f, 21.6f, 45.9f}, {50, 2, 63, 40, 40, 47}});
    // A braced list in a for loop needs one element type; std::as_const makes the first two
    // pointers const like the third.
    for (const DrawList* list : {&std::as_const(translucent), &std::as_const(pictures), &opaque}) {
        Draw(*list, true);
        const int straight = drawn();
        Draw(*list, false);
        const int renderer = drawn();
        // Without a lower bound, two blank pictures would meet the relative tolerance below.
        EXPECT_GT(renderer, 300);
        EXPECT_NEAR(straight, renderer, 0.06 * renderer);
    }
}

TEST_F(SdlDrawerTest, ASteadyFrameAllocatesNothing) {
    DrawList list = Triangles({{3, 2, 60, 17, 21, 45}});
    DrawItem item;
    item.x = 2;
    item.y = 30;
    item.width = 40;
    item.height = 14;
    item.color = {0.2f, 0.3f, 0.4f, 0.7f};
    list.items.push_back(item);  // a translucent rectangle
    item.kind = DrawKind::Image;
    item.sprite = "UI/Icons/NoSuchPicture";
    list.items.push_back(item);  // its placeholder, with initials
    item.kind = DrawKind::Text;
    item.text = "<color=#00FF00>12</color> <sprite=\"Cash\" index=0> <size=120%>Gold</size>";
    item.rich = true;
    item.fontSize = 12;
    item.font = &FontSettings::Current().DefaultFont();
    list.items.push_back(item);
    // Each way gets a drawer of its own, so each has to fill its caches in its first Draw and is
    // measured in its second.
    for (const bool direct : {true, false}) {
        SdlDrawer drawer(renderer);
        // With a null target the drawer goes through the renderer.
        drawer.SetSoftwareTarget(direct ? surface : nullptr);
        drawer.Draw(list, kWidth, kHeight);  // glyphs, layouts and sprite look-ups are made once
        int64_t allocations = 0;
        {
            // Counts only while the scope lives, so the count is read inside the block. Presenting
            // stays outside it and is not measured.
            Orvane::Tests::AllocationScope scope;
            drawer.Draw(list, kWidth, kHeight);
            allocations = scope.Count();
        }
        SDL_RenderPresent(renderer);
        EXPECT_EQ(allocations, 0) << (direct ? "straight into the picture" : "through the renderer");
    }
}

TEST_F(SdlDrawerTest, AWorldDrawnAsTheFrameBeforeLooksAsIfDrawnAfresh) {
    const DrawList world = Triangles({{3.3f, 2.7f, 60.1f, 17.2f, 21.6f, 45.9f}, {50, 2, 63, 40, 40, 47}});
    DrawList moved = world;
    // One corner goes from x 60.1 to 50, so the world keeps its size and colours and differs in a
    // single number. A drawer that compared less than every corner could take it for the world
    // before.
    moved.vertices[1].x = 50.0f;
    DrawList recoloured = world;
    for (DrawVertex& v : recoloured.vertices)
        v.g = 200;
    DrawList translucent = world;
    for (DrawVertex& v : translucent.vertices)
        v.a = 128;
    translucent.items[0].color.a = 0.0f;
    // Takes the list by value, so the interface is added to a copy and the world passed in stays
    // as it was.
    const auto withRect = [](DrawList list, float x) {
        DrawItem rect;
        rect.x = x;
        rect.y = 10.0f;
        rect.width = 12.0f;
        rect.height = 12.0f;
        rect.color = {0.1f, 0.9f, 0.2f, 0.7f};
        list.items.push_back(rect);
        DrawItem text = rect;  // over the rectangle, partly
        text.kind = DrawKind::Text;
        text.y = 16.0f;
        text.width = 40.0f;
        text.height = 20.0f;
        text.text = "Hi 7";
        text.fontSize = 14.0f;
        text.color = {1.0f, 1.0f, 0.9f, 0.8f};
        text.font = &FontSettings::Current().DefaultFont();
        list.items.push_back(text);
        return list;
    };
    // The same world under interfaces that differ, then other worlds, each shown up to four times: a
    // world is kept whole once it has been seen twice, and its pixels are copied back from the fourth.
    // Last, one interface over worlds that differ: its kept layer is laid over each.
    const DrawList frames[] = {withRect(world, 2),
                               withRect(world, 30),
                               world,
                               withRect(world, 10),
                               moved,
                               moved,
                               moved,
                               moved,
                               recoloured,
                               translucent,
                               translucent,
                               translucent,
                               withRect(world, 40),
                               withRect(moved, 40),
                               withRect(recoloured, 40),
                               withRect(translucent, 40),
                               withRect(translucent, 40),
                               withRect(translucent, 40),
                               withRect(translucent, 40),
                               withRect(world, 40)};
    const auto pixels = [&] {
        std::vector<uint32_t> all;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                all.push_back(Pixel(x, y));
        return all;
    };
    // One drawer lives through all the frames, so what it keeps from one can reach the next.
    // Frames 0 to 3 share a world under changing interfaces, frames 4 to 7 show `moved` four times
    // in a row, and frames 15 to 18 repeat one whole frame, interface included.
    SdlDrawer drawer(renderer);
    drawer.SetSoftwareTarget(surface);
    for (size_t i = 0; i < std::size(frames); ++i) {
        drawer.Draw(frames[i], kWidth, kHeight);
        SDL_RenderPresent(renderer);
        // Copied out before the next line, since both drawers paint the same surface. When the two
        // agree, the surface is left with the picture the long-lived drawer had made, so its next
        // frame starts from what it expects.
        const std::vector<uint32_t> shown = pixels();
        Draw(frames[i], true);  // by a drawer of its own, over what the other left
        EXPECT_EQ(shown, pixels()) << "frame " << i;
    }
}

TEST_F(SdlDrawerTest, TrianglesFarOffThePictureAreClippedNotWrittenOutside) {
    // The first covers the whole picture with corners that fit no integer, so it must be clipped
    // before its coordinates become rows and columns. The second lies wholly to the left, and the
    // third is a single point with no area to divide by.
    const DrawList huge = Triangles({{-1e30f, -1e30f, 1e30f, -1e30f, 0.0f, 1e30f},
                                     {-500.0f, 10.0f, -400.0f, 10.0f, -450.0f, 30.0f},
                                     {5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f}});
    Draw(huge, true);  // an address sanitizer run fails here on any write outside the surface
    EXPECT_GT(Count(kRed), 0);
}

TEST_F(SdlDrawerTest, TextIsDrawnInsideItsRectangleInItsColour) {
    DrawList list;
    DrawItem text;
    text.kind = DrawKind::Text;
    text.x = 4;
    text.y = 8;
    text.width = 56;
    text.height = 24;
    text.text = "<color=#00FF00>Hi</color>";
    text.rich = true;
    text.fontSize = 20;
    text.font = &FontSettings::Current().DefaultFont();
    list.items.push_back(text);
    Draw(list, true);
    int green = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t p = Pixel(x, y);
            // Green has to beat red by more than 60, so the faint edges of the glyphs are passed
            // over and only clear strokes are counted and checked.
            const bool ink = ((p >> 8) & 0xFF) > ((p >> 16) & 0xFF) + 60;
            if (!ink)
                continue;
            ++green;
            // The rectangle's far edges are 4 + 56 = 60 and 8 + 24 = 32, both exclusive.
            EXPECT_TRUE(x >= 4 && x < 60 && y >= 8 && y < 32) << x << "," << y;
        }
    }
    EXPECT_GT(green, 30) << "the glyphs are there, in the markup's colour";
}

// The console's answers stand above the line being typed, a row each, and the band ends below that line.
TEST(SdlDrawerConsoleTest, TheRecentLinesStandAboveTheLineBeingTyped) {
    // Wider and taller than the fixture's picture, to hold whole console lines, so this test makes
    // and frees its own surface and renderer.
    constexpr int kWide = 320;
    constexpr int kTall = 160;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWide, kTall, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // The block ends the drawer's life before its renderer is destroyed below.
        SdlDrawer drawer(renderer);
        drawer.DrawConsole({"> give Money 5", "gave 5 Money (now 5)", "> fly", "unknown command 'fly'"}, "pri",
                           kWide);
        SDL_RenderPresent(renderer);
    }
    // Bright ink in each band of rows.
    const auto ink = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < kWide; ++x) {
                const uint32_t p = static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
                // The lowest byte is blue; above 120 it counts as lettering and not as the band
                // behind it.
                n += (p & 0xFF) > 120 ? 1 : 0;
            }
        return n;
    };
    // History rows are 26 pixels high: row 2 is looked for in rows 52 to 77. Four of them end at
    // 104, where the line being typed begins, and that line has until 138.
    for (int row = 0; row < 4; ++row)
        EXPECT_GT(ink(row * 26, row * 26 + 26), 20) << "history row " << row;
    EXPECT_GT(ink(104, 138), 20) << "the line being typed, under the history";
    EXPECT_EQ(ink(138, kTall), 0) << "nothing below the console";
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Filled on helper threads band by band, frames come out as the calling thread alone draws them, to
// the byte: fresh worlds, worlds kept and copied back, a world under a translucent first run (no
// ground drawn with the sky), a shape between the world and the interface, and an interface laid
// over each from its kept layer; on pictures of a few sizes, down to one row.
TEST_F(SdlDrawerTest, HelpersDrawTheSamePixelsAsTheCallingThreadAlone) {
    struct Size {
        int width, height;
    };
    // At 40 x 1 there are fewer rows than the four threads that could share them, so some have
    // nothing to fill.
    for (const Size size : {Size{kWidth, kHeight}, Size{53, 37}, Size{40, 1}}) {
        const DrawList world = Orvane::Tests::BandWorld(size.width, size.height);
        DrawList moved = world;
        // Less than a pixel, so the edges cross pixel centres in other places while the world
        // looks almost the same.
        for (DrawVertex& v : moved.vertices)
            v.y += 0.37f;
        DrawList translucent = world;
        translucent.items[0].color.a = 0.5f;
        // Goes through the indices, so only the corners of the first run turn translucent and the
        // later runs stay as they were. A corner shared by triangles is set more than once, to the
        // same value.
        for (uint32_t i = 0; i < translucent.items[0].count; ++i)
            translucent.vertices[translucent.indices[i]].a = 100;
        const auto withInterface = [](DrawList list) {
            DrawItem rect;
            rect.x = 5.0f;
            rect.y = 0.0f;
            rect.width = 20.0f;
            rect.height = 30.0f;
            rect.color = {0.9f, 0.8f, 0.1f, 0.6f};
            list.items.push_back(rect);  // among the world's shapes
            // Items from this index on are the interface. The rectangle just added lies before it
            // and so counts with the world, though it is drawn over it.
            list.interfaceFrom = list.items.size();
            rect.x = 12.0f;
            rect.color = {0.1f, 0.2f, 0.9f, 0.7f};
            list.items.push_back(rect);
            DrawItem text = rect;
            text.kind = DrawKind::Text;
            text.text = "Hi 7";
            text.fontSize = 14.0f;
            text.color = {1.0f, 1.0f, 0.9f, 0.8f};
            text.font = &FontSettings::Current().DefaultFont();
            list.items.push_back(text);
            return list;
        };
        const DrawList frames[] = {world,
                                   world,
                                   world,
                                   world,
                                   moved,
                                   translucent,
                                   withInterface(world),
                                   withInterface(moved),
                                   withInterface(moved),
                                   withInterface(moved),
                                   withInterface(translucent),
                                   withInterface(world)};
        // A surface and a renderer for each drawer, so that neither paints over what the other may
        // copy back in a later frame.
        SDL_Surface* surfaces[2] = {
            SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888),
            SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888)};
        SDL_Renderer* renderers[2] = {SDL_CreateSoftwareRenderer(surfaces[0]),
                                      SDL_CreateSoftwareRenderer(surfaces[1])};
        {
            // No helpers against three. Both drawers live through all the frames, so they pass
            // through the same kept and copied states, and both are gone before the renderers are
            // destroyed.
            SdlDrawer alone(renderers[0], 0);
            SdlDrawer helped(renderers[1], 3);
            alone.SetSoftwareTarget(surfaces[0]);
            helped.SetSoftwareTarget(surfaces[1]);
            // Compares the whole 32 bits, alpha too, where the fixture's Pixel leaves alpha out.
            const auto pixels = [&size](SDL_Surface* surface) {
                std::vector<uint32_t> all;
                for (int y = 0; y < size.height; ++y)
                    for (int x = 0; x < size.width; ++x)
                        all.push_back(
                            static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x]);
                return all;
            };
            for (size_t i = 0; i < std::size(frames); ++i) {
                alone.Draw(frames[i], size.width, size.height);
                helped.Draw(frames[i], size.width, size.height);
                SDL_RenderPresent(renderers[0]);
                SDL_RenderPresent(renderers[1]);
                EXPECT_EQ(pixels(surfaces[0]), pixels(surfaces[1]))
                    << size.width << " x " << size.height << ", frame " << i;
            }
        }
        for (int k = 0; k < 2; ++k) {
            SDL_DestroyRenderer(renderers[k]);
            SDL_FreeSurface(surfaces[k]);
        }
    }
}

}  // namespace

// A rich-text tag's index picks the picture within its sheet: the second sprite of a sheet is drawn as
// that sprite named by its own path, the first is another picture, and a tag without a sheet or a
// sprite is the placeholder.
TEST_F(SdlDrawerTest, ATextSpritesIndexPicksThePictureWithinItsSheet) {
    Orvane::Tests::AssetFolder assets;
    // Only the list of sheets is written here, not the pictures it names; the baked directory is
    // passed along for the rest.
    assets.Write(
        "Sprites/TextSheets",
        R"({"kind": "sheets", "sheets": {"Two": ["UI/Icons/All/Bucks_icon", "UI/Icons/All/Gem_icon"]}})");
    AssetDatabase::InitMain(assets.Path().string(), AssetDatabase::BakedDirectory());
    const auto picture = [&](const char* text) {
        DrawList list;
        DrawItem item;
        item.kind = DrawKind::Text;
        item.x = 4;
        item.y = 4;
        item.width = 56;
        item.height = 40;
        item.text = text;
        item.rich = true;
        item.fontSize = 36;
        item.font = &FontSettings::Current().DefaultFont();
        list.items.push_back(item);
        // Goes through the renderer, not straight into the surface. Draw makes a new drawer each
        // time, so no sprite look-up is left over from the text before.
        Draw(list, false);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    };
    const std::vector<uint32_t> second = picture(R"(<sprite="Two" index=1>)");
    // A sprite named by its own path acts as a sheet of one, with its picture at index 0.
    EXPECT_EQ(second, picture(R"(<sprite="UI/Icons/All/Gem_icon" index=0>)"));
    EXPECT_NE(second, picture(R"(<sprite="Two" index=0>)"));
    // The sheet has indices 0 and 1, so 2 is the first one past its end. The last check shows that
    // the placeholder does not depend on which missing index was asked for.
    EXPECT_NE(second, picture(R"(<sprite="Two" index=2>)"));
    EXPECT_EQ(picture(R"(<sprite="Two" index=2>)"), picture(R"(<sprite="Two" index=7>)"));
}
