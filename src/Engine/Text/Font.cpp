/*
 * Reads a font file into memory, measures and rasterises its glyphs through stb_truetype, and
 * keeps the loaded faces for reuse. Load fills the byte buffer first and then sets up the stb face
 * over it; the measuring methods turn that face's font units into canvas units through Scale.
 * FontSettings::Get takes faces from Loaded, which caches them by path, and links the sibling
 * files it finds into the style table that Styled reads.
 */
#include "Engine/Text/Font.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "Engine/Runtime/Runtime.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Orvane::Engine {

// stb keeps a pointer into bytes_ here, so that buffer must not be resized or freed while the face
// is in use.
struct Font::Face {
    stbtt_fontinfo info{};
};

// Defined where Face is complete, since deleting through the unique_ptr needs the full type.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        throw FontError("Can't open the font file " + path + ": " + std::strerror(errno));
    std::unique_ptr<Font> font(new Font());
    // The stream was opened at its end, so its position is the file's length; a failure gives -1.
    const std::streamoff length = in.tellg();
    if (length < 0)
        throw FontError("Can't read the font file " + path);
    font->bytes_.resize(static_cast<size_t>(length));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(font->bytes_.data()), length))
        throw FontError("Can't read the font file " + path);
    font->path_ = path;
    // Only the last path component counts, and a dot that starts it stays: "/fonts/Sans.ttf" gives
    // "Sans", ".ttf" stays ".ttf".
    const auto slash = path.find_last_of('/');
    font->name_ = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (const auto dot = font->name_.find_last_of('.'); dot != std::string::npos && dot > 0)
        font->name_.resize(dot);

    const unsigned char* data = font->bytes_.data();
    // stb reads the tables without bounds checks, so only a file that at least holds an offset table
    // and names a face goes to it.
    const int offset = font->bytes_.size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
    font->face_ = std::make_unique<Face>();
    if (offset < 0 || static_cast<size_t>(offset) >= font->bytes_.size() ||
        !stbtt_InitFont(&font->face_->info, data, offset))
        throw FontError("The file " + path + " is not a TrueType font");
    stbtt_GetFontVMetrics(&font->face_->info, &font->ascent_, &font->descent_, &font->lineGap_);
    return font;
}

float Font::Scale(float size) const {
    // The size maps to the em square, not to ascent minus descent: with 2048 units per em, size 16
    // gives 16 / 2048 = 0.0078125.
    return stbtt_ScaleForMappingEmToPixels(&face_->info, size);
}

float Font::Advance(uint32_t codepoint, float size) const {
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(codepoint), &advance, &bearing);
    return static_cast<float>(advance) * Scale(size);
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const {
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left), static_cast<int>(right))) *
           Scale(size);
}

float Font::LineHeight(float size) const {
    // Descent is negative below the baseline, so subtracting it adds: 1900 - (-500) + 0 is 2400
    // units.
    return static_cast<float>(ascent_ - descent_ + lineGap_) * Scale(size);
}

float Font::Ascent(float size) const {
    return static_cast<float>(ascent_) * Scale(size);
}

float Font::Descent(float size) const {
    return static_cast<float>(descent_) * Scale(size);
}

bool Font::HasGlyph(uint32_t codepoint) const {
    // Index 0 is the missing-glyph box.
    return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint)) != 0;
}

GlyphBitmap Font::Rasterize(uint32_t codepoint, float size) const {
    GlyphBitmap bitmap;
    const float scale = Scale(size);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetCodepointBitmapBox(&face_->info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
    // A glyph without ink, such as a space, has an empty box and returns a bitmap of zero size;
    // its advance still comes from Advance.
    if (x1 <= x0 || y1 <= y0)
        return bitmap;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.left = x0;
    bitmap.top = y0;
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    // The stride equals the width, so rows are packed without padding.
    stbtt_MakeCodepointBitmap(&face_->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width,
                              scale, scale, static_cast<int>(codepoint));
    return bitmap;
}

FontSettings::FontSettings() = default;
FontSettings::~FontSettings() = default;

FontSettings& FontSettings::Current() {
    return Runtime::Slot<FontSettings>();
}

// Paths are compared as text, so two spellings of one file load twice. The vector holds pointers,
// so returned references survive its growth, and a Load that throws adds nothing.
Font& FontSettings::Loaded(const std::string& path) {
    for (const auto& font : loaded_)
        if (font->path() == path)
            return *font;
    loaded_.push_back(Font::Load(path));
    return *loaded_.back();
}

const Font& FontSettings::Get(const std::string& path) {
    Font& font = Loaded(path);
    // The regular slot doubles as the mark that siblings were already searched for. A face loaded
    // only as a sibling has it null until it is itself requested here.
    if (font.styles_[FontStyleRegular] != nullptr)
        return font;
    font.styles_[FontStyleRegular] = &font;
    const auto dot = path.find_last_of('.');
    // Without a slash npos + 1 wraps to 0, so the dot must merely not come first. In
    // "fonts.d/Sans" the dot at 5 is not beyond 8, so there is no extension.
    const bool hasExtension = dot != std::string::npos && dot > path.find_last_of('/') + 1;
    const std::string stem = hasExtension ? path.substr(0, dot) : path;
    const std::string extension = hasExtension ? path.substr(dot) : std::string();
    // A sibling that is missing or unreadable leaves the style to the regular face.
    const auto sibling = [&](std::initializer_list<const char*> suffixes) -> const Font* {
        for (const char* suffix : suffixes) {
            const std::string candidate = stem + suffix + extension;
            std::error_code error;
            if (!std::filesystem::is_regular_file(candidate, error))
                continue;
            // A file that exists but fails to load moves on to the next suffix.
            try {
                return &Loaded(candidate);
            } catch (const FontError&) {
            }
        }
        return nullptr;
    };
    font.styles_[FontStyleBold] = sibling({"-Bold"});
    font.styles_[FontStyleItalic] = sibling({"-Oblique", "-Italic"});
    font.styles_[FontStyleBoldItalic] = sibling({"-BoldOblique", "-BoldItalic"});
    // Without a bold face either, this stays null and Styled falls back to the regular one.
    if (font.styles_[FontStyleBoldItalic] == nullptr)
        font.styles_[FontStyleBoldItalic] = font.styles_[FontStyleBold];
    return font;
}

std::vector<std::string> FontSettings::InstalledFontPaths() const {
    std::vector<std::string> paths;
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(installed_, error);
    // A missing directory sets the error at once and yields an empty list; a failed increment ends
    // the walk with the paths found so far. An error from checking one entry is overwritten by the
    // next increment, so only that entry is skipped.
    for (const std::filesystem::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        std::string extension = it->path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension == ".ttf" || extension == ".otf")
            paths.push_back(it->path().string());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace Orvane::Engine
