/*
 * Draws a DrawList in one of two ways: straight into the software renderer's pixels through
 * raster_, or with SDL render calls when BeginFrame finds the target unsuitable. Draw runs the
 * frame: sky and world first, then the items after them, then the interface. In direct mode an
 * unchanged world or interface is reused from kept pixels, and helper threads fill bands of rows.
 * The walk over the items and the caches of layouts, glyphs and sprites stay on the calling
 * thread. Sync has to come between SDL's queued copies and direct writes, or they would land in
 * the wrong order.
 */
#include "Engine/Presentation/Sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Presentation/SpriteLook.h"
#include "Engine/Rendering/SpriteResources.h"
#include "Engine/Text/Font.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Orvane::Engine::Presentation {

namespace {
static_assert(sizeof(SDL_Color) == 4, "a draw vertex's colour is read as an SDL colour");

// Sizes whose glyphs are cached: whole pixels, and beyond that coarser steps, so that a text zooming
// with the camera does not make a texture a frame.
constexpr float kMaxGlyphSize = 480.0f;
// On reaching this the glyph cache is emptied as a whole, not entry by entry.
constexpr size_t kMaxCachedGlyphs = 4096;
constexpr size_t kMaxCachedLayouts = 2048;
constexpr Color kSkyTop{0.33f, 0.52f, 0.78f, 1.0f};
constexpr Color kSkyBottom{0.80f, 0.86f, 0.92f, 1.0f};

// Up to 48 the size is rounded to a whole pixel, above that to a multiple of 4: 17.3 gives 17, 50
// gives 52 and 600 is held at 480. DrawText scales the cached glyph by what is left over.
float GlyphSize(float size) {
    size = std::clamp(size, 1.0f, kMaxGlyphSize);
    return size <= 48.0f ? std::round(size) : std::round(size / 4.0f) * 4.0f;
}

// Goes through MakeVertex so that rectangles, text and triangles round the same colour to the same
// bytes.
SDL_Color ToSdl(const Color& color) {
    const DrawVertex v = MakeVertex(0.0f, 0.0f, color);
    return {v.r, v.g, v.b, v.a};
}

// Bands of plain colour: a filled rectangle costs a fraction of an interpolated triangle.
constexpr int kSkyBands = 48;

// Samples the gradient at the middle of the band: band 0 is at 0.5 / 48, about 0.01, and band 47
// at about 0.99.
SDL_Color SkyColor(int band) {
    const float t = (static_cast<float>(band) + 0.5f) / kSkyBands;
    return ToSdl(kSkyTop + (kSkyBottom - kSkyTop) * t);
}

// SDL keeps these values on the texture, so they have to be set before each copy; otherwise the
// colour of the previous use would show.
void Modulate(SDL_Texture* texture, const Color& color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}
}  // namespace

// Bands a thread: enough that one slow band keeps no thread waiting long, few enough that the polygons
// cut by a band's edge stay few.
constexpr int kBandsPerThread = 2;
// Slices of the polygons a thread gathers: a few, so that a thread that starts late does not hold up the
// rest.
constexpr int kSlicesPerThread = 2;

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, int helpers) : renderer_(renderer), workers_(helpers) {}

// The renderer is borrowed but has to be alive here, as the textures belong to it. The textures in
// sprites_ are the ones owned by pictures_, so they are not destroyed a second time.
SdlDrawer::~SdlDrawer() {
    for (auto& [key, glyph] : glyphs_)
        SDL_DestroyTexture(glyph.texture);
    for (auto& [file, picture] : pictures_)
        SDL_DestroyTexture(picture.texture);
}

// Decides how this frame is drawn. direct_ stays false unless the target exists, needs no locking
// and has a pixel layout that raster_ can write; every early return therefore leaves the frame to
// the SDL renderer.
void SdlDrawer::BeginFrame() {
    direct_ = false;
    queued_ = true;  // whatever was drawn through the renderer before
    if (layouts_.size() > kMaxCachedLayouts)
        layouts_.clear();  // between frames: no layout is being drawn from
    if (target_ == nullptr || SDL_MUSTLOCK(target_) || target_->pixels == nullptr)
        return;
    const SDL_PixelFormat& format = *target_->format;
    // Four bytes a pixel, with red, green and blue each a full eight bits (no loss) and starting
    // on a byte boundary.
    const bool bytes = format.BytesPerPixel == 4 && format.Rloss == 0 && format.Gloss == 0 &&
                       format.Bloss == 0 && format.Rshift % 8 == 0 && format.Gshift % 8 == 0 &&
                       format.Bshift % 8 == 0;
    if (!bytes)
        return;
    AttachTarget();
    direct_ = true;
}

// Points raster_ at the picture and stops it marking. PrepareLayer borrows the same raster_ for
// the layer and has to come back through here before anything draws into the picture.
void SdlDrawer::AttachTarget() {
    const SDL_PixelFormat& format = *target_->format;
    raster_.Attach(target_->pixels, target_->w, target_->h, target_->pitch, format.Rshift, format.Gshift,
                   format.Bshift, format.Amask);
    raster_.MarkInto(nullptr);
}

// Brings the interface's layer up to date and tells whether it can be laid over the picture. The
// items are drawn again only if they, or the picture's shape, differ from what was remembered. On
// false the caller has to draw the items one by one.
bool SdlDrawer::PrepareLayer(const DrawList& list, size_t from) {
    const SDL_PixelFormat& format = *target_->format;
    const PictureShape picture{target_->pixels, target_->w, target_->h, target_->pitch, format.format};
    if (!interface_.Same(list, from, picture)) {
        interface_.Remember(list, from, picture);
        // The byte the picture's colours leave free holds the layer's coverage.
        layerAlphaShift_ = 48 - static_cast<int>(format.Rshift + format.Gshift + format.Bshift);
        // The byte shifts 0, 8, 16 and 24 add up to 48, so with red at 16, green at 8 and blue at
        // 0 the free byte is at 24. The layer's rows are packed at w * 4 bytes, whatever the pitch
        // of the target.
        raster_.Attach(interface_.Pixels(), target_->w, target_->h, target_->w * 4, format.Rshift,
                       format.Gshift, format.Bshift, 0xFFu << layerAlphaShift_);
        raster_.MarkInto(&interface_.Marks());
        // While this is set, DrawSprite refuses to copy a texture and raises declined_ instead;
        // one such sprite is enough to give up the layer.
        layering_ = true;
        declined_ = false;
        DrawItems(list, from, list.items.size());
        layering_ = false;
        AttachTarget();
        if (declined_)
            interface_.Decline();
    }
    return interface_.Usable();
}

void SdlDrawer::DrawInterface(const DrawList& list, size_t from) {
    if (from >= list.items.size())
        return;
    if (!PrepareLayer(list, from)) {
        DrawItems(list, from, list.items.size());
        return;
    }
    // Copies still queued in SDL have to reach the picture before the layer goes over them.
    Sync();
    ForEachBand([this](int top, int bottom) {
        raster_.Lay(interface_.Pixels(), interface_.Marks(), layerAlphaShift_, top, bottom);
    });
}

// Calls the task with a top and a bottom row until the whole height is covered. Three helpers and
// this thread ask for 4 * 2 = 8 bands, which may run at the same time, so a task must write only
// its own rows. The task and the bands are captured by reference, which relies on Run returning
// only after the last band is done.
template <typename Task>
void SdlDrawer::ForEachBand(const Task& task) {
    if (workers_.Helpers() == 0) {
        task(0, target_->h);
        return;
    }
    const RowBands bands = RowBands::Of(target_->h, (workers_.Helpers() + 1) * kBandsPerThread);
    workers_.Run(bands.count, [&](int band) { task(bands.Top(band), bands.Bottom(band)); });
}

// SDL gathers render calls and carries them out later. Flushing here puts earlier copies into the
// picture before raster_ writes over them; the flag saves the flush when nothing has been queued
// since the last one.
void SdlDrawer::Sync() {
    if (queued_)
        SDL_RenderFlush(renderer_);
    queued_ = false;
}

// In direct mode a world goes through three stages. The first frame that shows it is drawn and its
// list remembered, the second is drawn and its pixels kept, and from the third on the pixels are
// copied back. A world that changes every frame thus never pays for a copy.
void SdlDrawer::Draw(const DrawList& list, int width, int height) {
    BeginFrame();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Straight into the picture, a world drawn as the frame before is copied back as it was drawn.
    const size_t worldItems = WorldPicture::WorldItems(list);
    // Never before the end of the world. Without direct mode it is the end of the list, so the
    // plain DrawItems call below draws the interface too.
    const size_t interface = direct_ ? std::max(InterfaceLayer::First(list), worldItems) : list.items.size();
    // On the helpers, with nothing between the world and the interface, the interface's layer is drawn
    // first and laid over each band as soon as its world is there, while its rows are at hand.
    const bool together = direct_ && workers_.Helpers() > 0 && worldItems > 0 && interface == worldItems &&
                          interface < list.items.size();
    if (direct_)
        workers_.Wake();  // while this thread compares the frame with the one before
    bool keep = false;
    if (direct_ && worldItems > 0) {
        const PictureShape picture{target_->pixels, target_->w, target_->h, target_->pitch,
                                   target_->format->format};
        if (!world_.Same(list, worldItems, picture)) {
            world_.Remember(list, worldItems, picture);
        } else if (world_.HasPixels()) {
            // Has to finish before the bands start, because it turns raster_ towards the layer and
            // back while it draws.
            const bool lay = together && PrepareLayer(list, interface);
            Sync();
            ForEachBand([this, lay](int top, int bottom) {
                world_.Restore(static_cast<uint8_t*>(target_->pixels), top, bottom);
                if (lay)
                    raster_.Lay(interface_.Pixels(), interface_.Marks(), layerAlphaShift_, top, bottom);
            });
            // Empty when the layer was laid, since `together` requires the interface to begin
            // where the world ends.
            DrawItems(list, worldItems, interface);
            if (!lay)
                DrawInterface(list, interface);
            workers_.Rest();
            return;
        } else {
            keep = true;  // the second frame of this world: the next ones copy it
        }
    }
    // A world kept is kept without the interface.
    layOver_ = together && !keep && PrepareLayer(list, interface);
    DrawSkyAndWorld(list, width, height);
    // Taken before the later items are drawn, so that the kept pixels hold nothing but sky and
    // world.
    if (keep)
        world_.Keep(static_cast<const uint8_t*>(target_->pixels));
    DrawItems(list, worldItems, interface);
    // `together` implies the banded way in DrawSkyAndWorld, so when layOver_ is set FillWorld has
    // already laid the interface.
    if (direct_ && !layOver_)
        DrawInterface(list, interface);
    layOver_ = false;
    workers_.Rest();  // till the next frame
}

// An opaque first item lets raster_ combine the sky with the ground. If that item is translucent,
// or the frame is not direct, the full sky is painted first and the world goes over it.
void SdlDrawer::DrawSkyAndWorld(const DrawList& list, int width, int height) {
    const size_t worldItems = WorldPicture::WorldItems(list);
    const bool banded = direct_ && workers_.Helpers() > 0 && worldItems > 0;
    // The ground, first of the world, is drawn with the sky: each of those pixels written once.
    const bool withGround = direct_ && worldItems > 0 && list.items[0].color.a >= 1.0f;
    if (!withGround) {
        DrawSky(width, height);
        if (banded)
            FillWorld(list, list.items[0], 1, worldItems, false);
        else
            DrawItems(list, 0, worldItems);
        return;
    }
    Sync();
    std::array<PixelColor, kSkyBands> bands;
    for (int band = 0; band < kSkyBands; ++band) {
        const SDL_Color c = SkyColor(band);
        bands[static_cast<size_t>(band)] = {c.r, c.g, c.b, 255};
    }
    // A copy, because the part that the background takes over is cut from its front. With 12
    // indices of which 6 are taken, first moves on by 6 and 6 remain for the ordinary triangles.
    // The counts are unsigned, so std::min keeps the subtraction from wrapping round.
    DrawItem opening = list.items[0];
    const uint32_t taken = banded ? raster_.PrepareBackground(bands.data(), kSkyBands, &list, &opening)
                                  : raster_.Background(bands.data(), kSkyBands, list, opening);
    opening.first += taken;
    opening.count -= std::min(taken, opening.count);
    if (banded) {
        FillWorld(list, opening, 1, worldItems, true);
        return;
    }
    DrawTriangles(list, opening);
    DrawItems(list, 1, worldItems);
}

// Fills the world on all threads. The opening run comes separately because the background may have
// shortened it. The kind of the items is not looked at, so the range must hold nothing but
// triangles.
void SdlDrawer::FillWorld(const DrawList& list, const DrawItem& opening, size_t from, size_t to,
                          bool background) {
    Sync();
    const int tasks = (workers_.Helpers() + 1) * kSlicesPerThread;
    // StartBands comes before the runs, which are added in list order so that later shapes cover
    // earlier ones. With three helpers there are 8 bands and 8 slices to ask for.
    raster_.StartBands((workers_.Helpers() + 1) * kBandsPerThread, tasks);
    if (opening.count > 0)
        raster_.AddRun(list, opening);
    for (size_t i = from; i < to; ++i)
        if (list.items[i].count > 0)
            raster_.AddRun(list, list.items[i]);
    // The polygons gathered slice by slice, then filled band by band over the background.
    if (layOver_)
        raster_.LayOverBands(interface_.Pixels(), &interface_.Marks(), layerAlphaShift_);
    const int slices = raster_.Slices();
    // The gathering has to be complete before the first band is filled, since a band may need
    // polygons from any slice; hence two separate runs.
    workers_.Run(slices, [this](int slice) { raster_.GatherSlice(slice); });
    workers_.Run(raster_.BandCount(), [this, background](int band) { raster_.FillBand(band, background); });
}

// Draws items from `from` up to but not including `to`, in list order, so later ones cover earlier
// ones. A partly filled rectangle is just narrower: 200 wide at fill 0.25 is drawn 50 wide. An
// image gets its fill passed on, as its source has to be cropped too.
void SdlDrawer::DrawItems(const DrawList& list, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const DrawItem& item = list.items[i];
        switch (item.kind) {
            case DrawKind::Triangles:
                DrawTriangles(list, item);
                break;
            case DrawKind::Rect:
                DrawRect(item.x, item.y, item.width * item.fill, item.height, item.color);
                break;
            case DrawKind::Image:
                DrawImage(item);
                break;
            case DrawKind::Text:
                DrawText(item);
                break;
        }
    }
}

void SdlDrawer::DrawSky(int width, int height) {
    if (!direct_)
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    else
        Sync();
    for (int band = 0; band < kSkyBands; ++band) {
        // Each band's bottom is computed like the next one's top, so rounding leaves no gap or
        // overlap. At height 1000 the first bands are rows 0 to 20 and 20 to 41, and the last one
        // ends at exactly 1000.
        const int top = height * band / kSkyBands;
        const int bottom = height * (band + 1) / kSkyBands;
        const SDL_Color c = SkyColor(band);
        if (direct_) {
            raster_.Rows(top, bottom, {c.r, c.g, c.b, 255});
            continue;
        }
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        const SDL_Rect rect{0, top, width, bottom - top};
        SDL_RenderFillRect(renderer_, &rect);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawer::DrawTriangles(const DrawList& list, const DrawItem& item) {
    if (item.count == 0 || list.vertices.empty())
        return;
    if (direct_) {
        Sync();
        raster_.Triangles(list, item);
        return;
    }
    const DrawVertex* vertices = list.vertices.data();
    // A run of opaque shapes (its alpha says so) needs no blending.
    if (item.color.a >= 1.0f)
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Position and colour sit side by side in each vertex, so both are read from the same array
    // with a stride of one DrawVertex. The indices count from the start of that array; hence all
    // vertices are passed and only the range of indices is narrowed.
    SDL_RenderGeometryRaw(renderer_, nullptr, &vertices->x, sizeof(DrawVertex),
                          reinterpret_cast<const SDL_Color*>(&vertices->r), sizeof(DrawVertex), nullptr, 0,
                          static_cast<int>(list.vertices.size()), list.indices.data() + item.first,
                          static_cast<int>(item.count), sizeof(uint32_t));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Empty and negative sizes draw nothing, which DrawRoundedRect relies on for its side strips.
void SdlDrawer::DrawRect(float x, float y, float width, float height, const Color& color) {
    if (width <= 0.0f || height <= 0.0f)
        return;
    const SDL_Color c = ToSdl(color);
    if (direct_) {
        Sync();
        raster_.Rect(x, y, width, height, {c.r, c.g, c.b, c.a});
        return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect rect{x, y, width, height};
    SDL_RenderFillRectF(renderer_, &rect);
}

void SdlDrawer::DrawRoundedRect(float x, float y, float width, float height, float radius,
                                const Color& color) {
    constexpr int kCornerSteps = 5;
    constexpr float kHalfPi = 1.5707963f;
    // At most half the shorter side: 100 by 40 with radius 30 gets 20. The middle rectangle is
    // then 60 wide, and the side strips have height 0 and drop out in DrawRect.
    radius = std::min({radius, width * 0.5f, height * 0.5f});
    if (direct_) {
        const SDL_Color c = ToSdl(color);
        Sync();
        raster_.RoundedRect(x, y, width, height, radius, {c.r, c.g, c.b, c.a});
        return;
    }
    // Three rectangles that do not overlap (so a translucent colour stays even) and four quarter discs.
    DrawRect(x + radius, y, width - 2.0f * radius, height, color);
    DrawRect(x, y + radius, radius, height - 2.0f * radius, color);
    DrawRect(x + width - radius, y + radius, radius, height - 2.0f * radius, color);
    xy_.clear();
    std::vector<int>& indices = fan_;
    indices.clear();
    // Corners run top right, bottom right, bottom left, top left. With y pointing down, corner 0
    // covers the angles from -90 to 0 degrees, and each next corner starts 90 degrees further on.
    const float cx[4] = {x + width - radius, x + width - radius, x + radius, x + radius};
    const float cy[4] = {y + radius, y + height - radius, y + height - radius, y + radius};
    for (int corner = 0; corner < 4; ++corner) {
        const int centre = static_cast<int>(xy_.size() / 2);
        xy_.push_back(cx[corner]);
        xy_.push_back(cy[corner]);
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = kHalfPi * (static_cast<float>(corner) - 1.0f +
                                           static_cast<float>(step) / static_cast<float>(kCornerSteps));
            xy_.push_back(cx[corner] + radius * std::cos(angle));
            xy_.push_back(cy[corner] + radius * std::sin(angle));
            // A corner adds its centre and then six rim points, 18 degrees apart. From the second
            // rim point on, each closes a triangle with the one before it: corner 1 has its centre
            // at index 7, so its first triangle is 7, 8, 9.
            if (step > 0) {
                indices.push_back(centre);
                indices.push_back(centre + step);
                indices.push_back(centre + step + 1);
            }
        }
    }
    const SDL_Color c = ToSdl(color);
    // A colour stride of 0 makes every vertex read the same colour.
    SDL_RenderGeometryRaw(renderer_, nullptr, xy_.data(), 2 * sizeof(float), &c, 0, nullptr, 0,
                          static_cast<int>(xy_.size() / 2), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

void SdlDrawer::DrawImage(const DrawItem& item) {
    DrawSprite(item.sprite, item.x, item.y, item.width, item.height, item.fill, item.color);
}

// Draws the sprite's picture if it has one, otherwise a tinted rounded box with the key's
// initials. `fill` cuts from the right: at 0.5 the left half is shown at its normal scale, not
// squeezed.
void SdlDrawer::DrawSprite(std::string_view key, float x, float y, float width, float height, float fill,
                           const Color& color) {
    if (width <= 0.0f || height <= 0.0f || fill <= 0.0f)
        return;
    const SpriteTexture& sprite = Sprite(key);
    if (sprite.texture != nullptr && layering_) {
        declined_ = true;  // the renderer copies it into the picture, not into the layer
        return;
    }
    if (sprite.texture != nullptr) {
        Modulate(sprite.texture, color);
        const SDL_FRect source{sprite.x, sprite.y, sprite.width * fill, sprite.height};
        const SDL_FRect target{x, y, width * fill, height};
        // SDL_RenderCopyF takes its source in whole pixels, so the fraction is dropped: 64 wide at
        // fill 0.33 is 21.12 and reads 21.
        const SDL_Rect sourceRect{static_cast<int>(source.x), static_cast<int>(source.y),
                                  static_cast<int>(source.w), static_cast<int>(source.h)};
        SDL_RenderCopyF(renderer_, sprite.texture, &sourceRect, &target);
        // Makes the next Sync flush this copy before raster_ writes again.
        queued_ = true;
        return;
    }
    const Color tinted = PlaceholderColor(key) * color;
    DrawRoundedRect(x, y, width * fill, height, std::min(width, height) * 0.2f, tinted);
    const std::string initials = SpriteInitials(key);
    // A partly filled box gets no letters, as they are centred on the full width.
    if (initials.empty() || fill < 1.0f)
        return;
    DrawItem label;
    label.kind = DrawKind::Text;
    label.x = x;
    label.y = y;
    label.width = width;
    label.height = height;
    label.text = initials;
    label.fontSize = std::min(width, height) * 0.45f;
    label.color = {1.0f, 1.0f, 1.0f, color.a};
    label.horizontal = HorizontalAlignment::Center;
    label.vertical = VerticalAlignment::Middle;
    // Without a default font the box simply stays unlabelled.
    try {
        label.font = &FontSettings::Current().DefaultFont();
    } catch (const FontError&) {
        return;
    }
    DrawText(label);
}

// Finds the laid-out text for an item, or lays it out now. The wrap width counts as 0 when
// wrapping is off, so unwrapped text in boxes of different widths shares one entry. The key is
// only a hash, so the stored values are compared as well; on a clash the entry is overwritten by
// the newer text.
const TextLayout& SdlDrawer::Layout(const DrawItem& item) {
    const float wrapWidth = item.wrap ? item.width : 0.0f;
    uint64_t key = std::hash<std::string_view>{}(item.text);
    for (const uint64_t part :
         {static_cast<uint64_t>(reinterpret_cast<uintptr_t>(item.font)),
          static_cast<uint64_t>(std::bit_cast<uint32_t>(item.fontSize)),
          static_cast<uint64_t>(std::bit_cast<uint32_t>(wrapWidth)), static_cast<uint64_t>(item.rich)})
        key = (key ^ part) * 0x100000001B3ull;
    CachedLayout& entry = layouts_[key];
    if (entry.font != item.font || entry.size != item.fontSize || entry.wrapWidth != wrapWidth ||
        entry.rich != item.rich || entry.text != item.text) {
        // New, or another text under the same key: laid out from the kept copy, which the glyphs'
        // sprite keys point into.
        entry.text.assign(item.text);
        entry.font = item.font;
        entry.size = item.fontSize;
        entry.wrapWidth = wrapWidth;
        entry.rich = item.rich;
        LayOutText(entry.text, entry.rich, *entry.font, entry.size, entry.wrapWidth, entry.layout);
    }
    return entry.layout;
}

void SdlDrawer::DrawText(const DrawItem& item) {
    // Written as a negated test so that a size that is not a number is turned away too.
    if (item.font == nullptr || !(item.fontSize > 0.5f))
        return;
    const Font& font = *item.font;
    // Entries stay where they are while others are added (an icon's initials inside this text).
    const TextLayout& layout = Layout(item);
    // For example, text 24 high in a box 40 high starts 8 down for the middle and 16 down for the
    // bottom.
    float top = item.y;
    if (item.vertical == VerticalAlignment::Middle)
        top += (item.height - layout.metrics.height) * 0.5f;
    else if (item.vertical == VerticalAlignment::Bottom)
        top += item.height - layout.metrics.height;
    // Lines are aligned one by one, each by its own width, and their heights add up to move `top`
    // down.
    for (const TextLine& line : layout.lines) {
        float left = item.x;
        if (item.horizontal == HorizontalAlignment::Center)
            left += (item.width - line.width) * 0.5f;
        else if (item.horizontal == HorizontalAlignment::Right)
            left += item.width - line.width;
        const float baseline = top + line.ascent;
        for (size_t k = line.begin; k < line.end; ++k) {
            const TextGlyph& glyph = layout.glyphs[k];
            const float size = item.fontSize * glyph.scale;
            const float x = left + glyph.x;
            if (glyph.sprite) {
                // An inline icon sits on the baseline, one em square.
                DrawSprite(TextSpriteKey(glyph.spriteKey, glyph.spriteIndex), x, baseline - size * 0.8f, size,
                           size, 1.0f, {1.0f, 1.0f, 1.0f, item.color.a});
                continue;
            }
            // The layout has already placed the glyphs that follow, so skipping a blank shifts
            // nothing.
            if (glyph.codepoint == ' ' || glyph.codepoint == '\t')
                continue;
            const GlyphTexture* texture = Glyph(font.Styled(glyph.style), glyph.codepoint, size);
            if (texture == nullptr)
                continue;
            // Exactly 1 when the size is one that the cache holds, such as 18. Size 50 uses glyphs
            // made for 52 and shrinks them to about 0.96; size 600 stretches those of 480 by 1.25.
            const float shown = size / GlyphSize(size);  // the cached size is close, not always equal
            // A glyph with its own colour still takes the item's alpha, so coloured text fades
            // together with the rest.
            const Color color =
                glyph.colored ? glyph.color * Color(1.0f, 1.0f, 1.0f, item.color.a) : item.color;
            if (direct_) {
                // Keeps the conversions to int below within range, and also drops positions that
                // are not numbers.
                if (!(std::abs(x) < 1e6f && std::abs(baseline) < 1e6f))
                    continue;  // far off the picture
                const SDL_Color c = ToSdl(color);
                Sync();
                if (shown == 1.0f)
                    raster_.Coverage(texture->coverage.data(), texture->width, texture->height,
                                     static_cast<int>(std::lround(x)) + texture->left,
                                     static_cast<int>(std::lround(baseline)) + texture->top,
                                     {c.r, c.g, c.b, c.a});
                else
                    raster_.ScaledCoverage(texture->coverage.data(), texture->width, texture->height,
                                           x + static_cast<float>(texture->left) * shown,
                                           baseline + static_cast<float>(texture->top) * shown, shown,
                                           {c.r, c.g, c.b, c.a});
                continue;
            }
            if (shown == 1.0f) {
                // Whole pixels at the glyph's own size: the renderer copies it unscaled.
                const SDL_Rect target{static_cast<int>(std::lround(x)) + texture->left,
                                      static_cast<int>(std::lround(baseline)) + texture->top, texture->width,
                                      texture->height};
                Modulate(texture->texture, color);
                SDL_RenderCopy(renderer_, texture->texture, nullptr, &target);
                continue;
            }
            Modulate(texture->texture, color);
            const SDL_FRect target{x + static_cast<float>(texture->left) * shown,
                                   baseline + static_cast<float>(texture->top) * shown,
                                   static_cast<float>(texture->width) * shown,
                                   static_cast<float>(texture->height) * shown};
            SDL_RenderCopyF(renderer_, texture->texture, nullptr, &target);
        }
        top += line.height;
    }
}

// Draws the history from the top, one row a line, with the input bar under it: three lines make 3
// * 26 + 34 = 112 pixels. It has to follow Draw in the same frame, since direct_ and raster_ are
// still used as that call left them. Without a default font only the dark panel appears.
void SdlDrawer::DrawConsole(const std::vector<std::string>& history, std::string_view line, int width) {
    constexpr float kRowHeight = 26.0f;
    constexpr float kBarHeight = 34.0f;
    const float historyHeight = kRowHeight * static_cast<float>(history.size());
    DrawRect(0.0f, 0.0f, static_cast<float>(width), historyHeight + kBarHeight, {0.05f, 0.06f, 0.08f, 0.85f});
    DrawItem text;
    text.kind = DrawKind::Text;
    text.x = 10.0f;
    text.width = static_cast<float>(width) - 20.0f;
    text.vertical = VerticalAlignment::Middle;
    try {
        text.font = &FontSettings::Current().DefaultFont();
    } catch (const FontError&) {
        return;
    }
    text.height = kRowHeight;
    text.fontSize = 18.0f;
    text.color = {0.75f, 0.80f, 0.86f, 1.0f};
    for (std::size_t i = 0; i < history.size(); ++i) {
        text.y = kRowHeight * static_cast<float>(i);
        text.text = history[i];
        DrawText(text);
    }
    text.y = historyHeight;
    text.height = kBarHeight;
    const std::string typed = "> " + std::string(line) + "_";
    text.text = typed;
    text.fontSize = 20.0f;
    text.color = {0.92f, 0.95f, 1.0f, 1.0f};
    DrawText(text);
}

// Returns the cached glyph, making it on first use, or nullptr if there is nothing to draw. The
// pointer holds only until a later call empties the full cache, so DrawText is done with each
// glyph before it asks for the next.
const SdlDrawer::GlyphTexture* SdlDrawer::Glyph(const Font& font, uint32_t codepoint, float size) {
    // Fonts are told apart by address. A new one is not found, which gives the index equal to the
    // size, just where push_back then puts it.
    auto fontIndex = static_cast<uint64_t>(std::find(fonts_.begin(), fonts_.end(), &font) - fonts_.begin());
    if (fontIndex == fonts_.size())
        fonts_.push_back(&font);
    const float pixels = GlyphSize(size);
    // Font index from bit 48, pixel size from bit 32, code point below. Font 1 at size 18 with 'A'
    // gives 0x0001001200000041. Sizes are whole and at most 480, so they fit their 16 bits.
    const uint64_t key = (fontIndex << 48) | (static_cast<uint64_t>(pixels) << 32) | codepoint;
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) {
        if (glyphs_.size() >= kMaxCachedGlyphs) {
            for (auto& [old, glyph] : glyphs_)
                SDL_DestroyTexture(glyph.texture);
            glyphs_.clear();
        }
        GlyphBitmap bitmap = font.Rasterize(codepoint, pixels);
        // The entry is added even when the bitmap turns out empty or of the wrong length. Its
        // width then stays 0, and the glyph is not rasterized again on each use.
        found = glyphs_.try_emplace(key).first;
        GlyphTexture& glyph = found->second;
        if (bitmap.width > 0 && bitmap.height > 0 &&
            bitmap.coverage.size() ==
                static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height)) {
            glyph.width = bitmap.width;
            glyph.height = bitmap.height;
            glyph.left = bitmap.left;
            glyph.top = bitmap.top;
            glyph.coverage = std::move(bitmap.coverage);
        }
    }
    GlyphTexture& glyph = found->second;
    if (glyph.width <= 0)
        return nullptr;  // nothing to draw: a space, or a code point the face lacks
    // Direct drawing needs only the coverage; the texture is made the first time the glyph goes
    // through the renderer.
    if (direct_ || glyph.texture != nullptr)
        return &glyph;
    // White pixels with the coverage as alpha, so that Modulate can give them any colour: coverage
    // 128 becomes 0x80FFFFFF.
    std::vector<uint32_t> pixelsArgb(glyph.coverage.size());
    for (size_t i = 0; i < glyph.coverage.size(); ++i)
        pixelsArgb[i] = (static_cast<uint32_t>(glyph.coverage[i]) << 24) | 0x00FFFFFFu;
    glyph.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      glyph.width, glyph.height);
    // The coverage stays cached, so the next use tries to make the texture again.
    if (glyph.texture == nullptr)
        return nullptr;
    SDL_UpdateTexture(glyph.texture, nullptr, pixelsArgb.data(), glyph.width * 4);
    SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
    return &glyph;
}

const SdlDrawer::SpriteTexture& SdlDrawer::Sprite(std::string_view key) {
    if (const auto found = sprites_.find(key); found != sprites_.end())
        return found->second;
    // Added before the lookups, so a key without a sprite or picture is remembered as empty and
    // goes straight to the placeholder from then on.
    SpriteTexture& entry = sprites_[std::string(key)];
    // Quietly: a key without a sprite asset yet is what the placeholder is for.
    const Engine::Sprite* sprite = SpriteResources::FindSprite(key);
    if (sprite == nullptr || sprite->texture.empty())
        return entry;
    int width = 0;
    int height = 0;
    SDL_Texture* texture = Picture(sprite->texture, width, height);
    if (texture == nullptr)
        return entry;
    entry.texture = texture;
    entry.x = sprite->rect.x;
    entry.width = sprite->rect.width;
    entry.height = sprite->rect.height;
    // The sprite's rectangle is measured from the bottom of the picture, the texture's from the
    // top. In a picture 256 high, y 32 with height 64 becomes 256 - 32 - 64 = 160.
    entry.y = static_cast<float>(height) - sprite->rect.y - sprite->rect.height;
    return entry;
}

// Turns an icon's name and index in a text into a sprite key. If no such sprite is found, the name
// itself is the key, so that the placeholder can show its initials. The view points into the entry
// and holds until another name overwrites it under the same hash.
std::string_view SdlDrawer::TextSpriteKey(std::string_view name, int32_t index) {
    const uint64_t hash =
        (std::hash<std::string_view>{}(name) ^ static_cast<uint32_t>(index)) * 0x100000001B3ull;
    TextSprite& entry = textSprites_[hash];
    if (entry.key.empty() || entry.index != index || entry.name != name) {
        entry.name.assign(name);
        entry.index = index;
        const Engine::Sprite* sprite = SpriteResources::FindTextSprite(name, index);
        entry.key = sprite != nullptr ? sprite->path : entry.name;
    }
    return entry.key;
}

// Loads each file at most once and hands out its texture and full size. A failed load leaves an
// entry without a texture, so later calls return nullptr without touching the disk.
SDL_Texture* SdlDrawer::Picture(const std::string& file, int& width, int& height) {
    auto [found, added] = pictures_.try_emplace(file);
    PictureFile& picture = found->second;
    if (added) {
        std::string path;
        try {
            path = AssetDatabase::Main().PathOf(file);
        } catch (const std::exception&) {
            path.clear();  // no asset database, or a path that would leave its folders: no picture
        }
        int channels = 0;
        // The final 4 makes stb_image deliver four channels whatever the file holds, which matches
        // the RGBA32 texture and the pitch of width * 4.
        unsigned char* pixels =
            path.empty() ? nullptr : stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
        if (pixels != nullptr) {
            picture.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                picture.width, picture.height);
            if (picture.texture != nullptr) {
                SDL_UpdateTexture(picture.texture, nullptr, pixels, picture.width * 4);
                SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
                // Icons are drawn smaller and larger than baked: smoothly, not as blocks.
                SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
            }
            // SDL_UpdateTexture has copied the pixels by now; they are freed here even if no
            // texture could be made.
            stbi_image_free(pixels);
        }
    }
    width = picture.width;
    height = picture.height;
    return picture.texture;
}

}  // namespace Orvane::Engine::Presentation
