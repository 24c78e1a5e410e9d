#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Engine {

// A font file that could not be read or is not a font.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A glyph's coverage, one byte a pixel, rows from the top. `left` and `top` place its top-left corner
// relative to the pen on the baseline (top is negative above the baseline, as screen rows go down).
struct GlyphBitmap {
    int32_t width = 0;
    int32_t height = 0;
    int32_t left = 0;
    int32_t top = 0;
    std::vector<unsigned char> coverage;
};

// The faces of one family that rich text picks between: bits that combine, bold and italic.
enum FontStyle : uint8_t {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = FontStyleBold | FontStyleItalic,
};

// A TrueType face that text is measured with: the headless model and the window measure the same glyphs,
// so auto-sizing and layout come out the same in tests and on screen. Sizes are em sizes in canvas units.
class Font {
public:
    // Throws FontError for a missing or unreadable file, naming the path.
    static std::unique_ptr<Font> Load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    // Horizontal advance of one code point at `size`; a code point the face lacks advances as its
    // missing-glyph box does.
    float Advance(uint32_t codepoint, float size) const;
    // Extra advance between two neighbouring code points (usually negative or 0).
    float Kerning(uint32_t left, uint32_t right, float size) const;
    // Baseline-to-baseline distance.
    float LineHeight(float size) const;
    float Ascent(float size) const;
    float Descent(float size) const;  // negative: below the baseline
    bool HasGlyph(uint32_t codepoint) const;
    // The glyph as the window draws it, rasterised by the same face the text is measured with.
    GlyphBitmap Rasterize(uint32_t codepoint, float size) const;

    // The face itself, for a renderer that rasterises glyphs.
    const std::vector<unsigned char>& bytes() const { return bytes_; }

    // The face of this family in `style`, as the settings that loaded it found it next to this file; this
    // face itself where the family has none (a bold italic without its file is drawn bold).
    const Font& Styled(uint8_t style) const {
        const Font* face = styles_[style & FontStyleBoldItalic];
        return face != nullptr ? *face : *this;
    }

private:
    friend class FontSettings;
    Font() = default;
    float Scale(float size) const;

    struct Face;
    std::unique_ptr<Face> face_;
    std::vector<unsigned char> bytes_;
    std::string path_;
    std::string name_;
    int32_t ascent_ = 0;
    int32_t descent_ = 0;
    int32_t lineGap_ = 0;
    const Font* styles_[4] = {};
};

// Which font the game's labels use when they name none, and the fonts a game has loaded: each file is
// read once per game and stays loaded as long as the game, so labels may keep pointers to its fonts.
class FontSettings {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kInstalledFontsDirectory = "/usr/share/fonts";

    // The current game's settings.
    static FontSettings& Current();

    const std::string& defaultFontPath() const { return path_; }
    void SetDefaultFontPath(std::string path) { path_ = std::move(path); }
    // Throw FontError when the file is missing or no font. The family's bold and italic faces are loaded
    // with it where they lie next to it ("Name-Bold", "Name-Oblique" or "Name-Italic", "Name-BoldOblique"
    // or "Name-BoldItalic", with the same extension).
    const Font& DefaultFont() { return Get(path_); }
    const Font& Get(const std::string& path);

    // Where the fonts installed on the machine are looked for.
    const std::string& installedFontsDirectory() const { return installed_; }
    void SetInstalledFontsDirectory(std::string directory) { installed_ = std::move(directory); }
    // The TrueType and OpenType files below that directory, sorted; none when it does not exist.
    std::vector<std::string> InstalledFontPaths() const;

    FontSettings();
    ~FontSettings();

private:
    Font& Loaded(const std::string& path);

    std::string path_ = kDefaultPath;
    std::string installed_ = kInstalledFontsDirectory;
    std::vector<std::unique_ptr<Font>> loaded_;
};

}  // namespace Orvane::Engine
