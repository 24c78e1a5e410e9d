#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Providers/DataProvider.h"

namespace Orvane::Features::Localization {

// Provides nothing: fonts come with the interface's templates. Kept so that initializers may list it.
class FontsProvider final : public Core::DataProvider {
public:
    Engine::Task<void> Provide(Core::GameContext& gameContext) override;
};

// A font of the device to build a text font from, named by its file name without extension.
struct NativeFontData {
    std::string name;
    int32_t pointSize = 40;
    int32_t padding = 3;
    int32_t atlasWidth = 2048;
    int32_t atlasHeight = 2048;

    explicit NativeFontData(std::string fontName) : name(std::move(fontName)) {}
    NativeFontData(std::string fontName, int32_t point, int32_t pad, int32_t width, int32_t height)
        : name(std::move(fontName)), pointSize(point), padding(pad), atlasWidth(width), atlasHeight(height) {}
};

// What a dynamic distance-field font is built from: the font file and its sampling and atlas settings.
// Nothing in the game builds fonts from the device yet, so this stops at the settings; the text
// renderer turns them into a font when something asks for one.
struct RichFontSettings {
    static constexpr int32_t DistanceFieldAntiAliased = 4169;  // the glyph render mode

    std::string path;
    int32_t pointSize = 0;
    int32_t padding = 0;
    int32_t atlasWidth = 0;
    int32_t atlasHeight = 0;
    int32_t renderMode = DistanceFieldAntiAliased;
    bool dynamicAtlas = true;
    bool multipleAtlases = true;
};

// Fallback fonts from the fonts installed on the device.
struct InstalledNativeFonts {
    // Each record paired with the first installed path whose file name without extension is its name;
    // a record without one is skipped with "Can't find any font with name: " + name.
    static std::vector<std::pair<NativeFontData, std::string>> GetNativeFonts(
        const std::vector<NativeFontData>& fonts, const std::vector<std::string>& installedPaths);
    static std::vector<RichFontSettings> ConvertNativeFontsToRich(
        const std::vector<std::pair<NativeFontData, std::string>>& pairs);
    static std::vector<RichFontSettings> GetFallbacks(const std::vector<NativeFontData>& fonts,
                                                      const std::vector<std::string>& installedPaths);
};

}  // namespace Orvane::Features::Localization
