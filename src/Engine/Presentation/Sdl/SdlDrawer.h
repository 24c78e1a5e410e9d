#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Presentation/BandWorkers.h"
#include "Engine/Presentation/Sdl/InterfaceLayer.h"
#include "Engine/Presentation/Sdl/PixelRaster.h"
#include "Engine/Presentation/Sdl/WorldPicture.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Color.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Orvane::Engine {
class Font;
}

namespace Orvane::Engine::Presentation {

struct DrawList;
struct DrawItem;

// Draws a frame's draw list with an SDL renderer, a window's or an offscreen surface's: the sky, the
// world's triangles in one batch per run, pictures, placeholders and text. Glyphs come from the font the
// text was measured with and stay cached as textures, as do the sprites' pictures. Straight into a
// picture, a frame whose world is listed as the frame before's gets that world's pixels copied back.
class SdlDrawer {
public:
    // Straight into a picture, the world, the sky and the interface's layer are filled band by band on
    // `helpers` threads besides the calling one (none: all on the calling thread), to the same pixels.
    explicit SdlDrawer(SDL_Renderer* renderer, int helpers = BandWorkers::DefaultHelpers());
    // The picture a software renderer draws into (its surface or the window's), or nullptr. With one,
    // everything but sprite pictures is drawn straight into it: SDL's own software fill tests every pixel
    // of a triangle's bounding box, and its queue and blits cost more than the pixels for small shapes
    // and glyphs.
    void SetSoftwareTarget(SDL_Surface* surface) { target_ = surface; }
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& list, int width, int height);
    // The threads it fills with, for the frame's listing to use before it draws.
    BandWorkers& Workers() { return workers_; }
    // The debug console along the top of the window, over the game: its recent lines (what was typed and
    // what it answered), then the line being typed.
    void DrawConsole(const std::vector<std::string>& history, std::string_view line, int width);

private:
    struct GlyphTexture {
        SDL_Texture* texture = nullptr;  // made when first drawn through the renderer
        std::vector<uint8_t> coverage;   // what is drawn straight into a software target
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };
    struct SpriteTexture {
        SDL_Texture* texture = nullptr;  // nullptr: no picture, the placeholder is drawn
        float x = 0.0f;                  // the sprite's rectangle in the texture, rows from the top
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    // A text laid out once and kept while it shows unchanged at the same size.
    struct CachedLayout {
        std::string text;
        const Font* font = nullptr;
        float size = 0.0f;
        float wrapWidth = 0.0f;
        bool rich = false;
        TextLayout layout;
    };

    void BeginFrame();
    // Before drawing straight into the target: what the renderer holds queued lies below.
    void Sync();
    // The sky and the list's leading run of triangles, then items [from, to) in order.
    void DrawSkyAndWorld(const DrawList& list, int width, int height);
    void DrawItems(const DrawList& list, size_t from, size_t to);
    // Straight into the picture on the helpers too: `opening` and the triangle items [from, to), over the
    // background prepared in the raster when `background`.
    void FillWorld(const DrawList& list, const DrawItem& opening, size_t from, size_t to, bool background);
    // Runs task(top, bottom) for bands of the picture's rows, on the helpers too.
    template <typename Task>
    void ForEachBand(const Task& task);
    // Straight into the picture: the interface, items [from, end), through the layer kept for it.
    void DrawInterface(const DrawList& list, size_t from);
    // The interface drawn into its layer unless it is the one there already; whether the layer holds it.
    bool PrepareLayer(const DrawList& list, size_t from);
    void AttachTarget();
    void DrawSky(int width, int height);
    void DrawTriangles(const DrawList& list, const DrawItem& item);
    void DrawRect(float x, float y, float width, float height, const Color& color);
    void DrawRoundedRect(float x, float y, float width, float height, float radius, const Color& color);
    void DrawImage(const DrawItem& item);
    void DrawSprite(std::string_view key, float x, float y, float width, float height, float fill,
                    const Color& color);
    void DrawText(const DrawItem& item);
    const TextLayout& Layout(const DrawItem& item);
    const GlyphTexture* Glyph(const Font& font, uint32_t codepoint, float size);
    const SpriteTexture& Sprite(std::string_view key);
    // The sprite key a rich-text tag <sprite="NAME" index=N> draws: the sheet's or atlas's sprite, else
    // NAME itself (a sprite's own path, or the placeholder's key).
    std::string_view TextSpriteKey(std::string_view name, int32_t index);
    SDL_Texture* Picture(const std::string& file, int& width, int& height);

    // Found by a key's view, so that a frame's look-ups make no strings.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };

    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    PixelRaster raster_;
    BandWorkers workers_;
    WorldPicture world_;
    bool direct_ = false;  // drawing straight into target_ this frame
    bool queued_ = false;  // the renderer may hold commands not yet drawn
    InterfaceLayer interface_;
    bool layering_ = false;  // drawing into the interface's layer
    bool declined_ = false;  // something the layer cannot hold was met while drawing into it
    int layerAlphaShift_ = 24;
    bool layOver_ = false;  // the interface's layer is laid over the world band by band as it is filled
    std::unordered_map<uint64_t, GlyphTexture> glyphs_;
    std::unordered_map<std::string, SpriteTexture, KeyHash, std::equal_to<>> sprites_;
    struct TextSprite {
        std::string name;
        int32_t index = 0;
        std::string key;
    };
    std::unordered_map<uint64_t, TextSprite> textSprites_;
    struct PictureFile {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    std::unordered_map<std::string, PictureFile> pictures_;
    std::vector<const Font*> fonts_;  // a glyph's key holds its font's index here
    std::unordered_map<uint64_t, CachedLayout> layouts_;
    std::vector<float> xy_;
    std::vector<int> fan_;
};

}  // namespace Orvane::Engine::Presentation
