/*
 * Pairs wanted fonts with the files installed on the device and turns the pairs into font
 * settings. GetFallbacks chains the two steps, so its result follows the order of the wanted fonts
 * and is shorter when some have no file.
 */
#include "Features/Localization/Private/FontsProvider.h"

#include <filesystem>

#include "Engine/Log.h"

namespace Orvane::Features::Localization {

Engine::Task<void> FontsProvider::Provide(Core::GameContext&) {
    // The co_return makes the body a coroutine, which finishes without doing any work.
    co_return;
}

std::vector<std::pair<NativeFontData, std::string>> InstalledNativeFonts::GetNativeFonts(
    const std::vector<NativeFontData>& fonts, const std::vector<std::string>& installedPaths) {
    std::vector<std::pair<NativeFontData, std::string>> pairs;
    for (const NativeFontData& font : fonts) {
        // Points into installedPaths, which outlives the loop. stem() drops only the last
        // extension, so "/fonts/Sans-Bold.ttf" matches the name "Sans-Bold".
        const std::string* match = nullptr;
        for (const std::string& path : installedPaths)
            if (std::filesystem::path(path).stem() == font.name) {
                match = &path;
                break;
            }
        if (match == nullptr)
            Engine::Log::Info("Can't find any font with name: " + font.name);
        else
            pairs.emplace_back(font, *match);
    }
    return pairs;
}

std::vector<RichFontSettings> InstalledNativeFonts::ConvertNativeFontsToRich(
    const std::vector<std::pair<NativeFontData, std::string>>& pairs) {
    std::vector<RichFontSettings> fonts;
    fonts.reserve(pairs.size());
    for (const auto& [font, path] : pairs) {
        // Render mode and the atlas flags keep their defaults, as a native font carries none.
        RichFontSettings settings;
        settings.path = path;
        settings.pointSize = font.pointSize;
        settings.padding = font.padding;
        settings.atlasWidth = font.atlasWidth;
        settings.atlasHeight = font.atlasHeight;
        fonts.push_back(std::move(settings));
    }
    return fonts;
}

std::vector<RichFontSettings> InstalledNativeFonts::GetFallbacks(
    const std::vector<NativeFontData>& fonts, const std::vector<std::string>& installedPaths) {
    return ConvertNativeFontsToRich(GetNativeFonts(fonts, installedPaths));
}

}  // namespace Orvane::Features::Localization
