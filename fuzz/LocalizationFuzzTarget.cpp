#include "fuzz/LocalizationFuzzTarget.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Files.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Runtime/Runtime.h"
#include "fuzz/FuzzSupport.h"

namespace Orvane::Fuzz {

namespace {

const Engine::LocaleInfo& Chosen(Engine::LocalLocalization& localization) {
    const std::vector<Engine::LocaleInfo>& locales = localization.Locales();
    const Engine::LocaleInfo& selected = localization.SelectedLocale();
    if (std::none_of(locales.begin(), locales.end(),
                     [&](const Engine::LocaleInfo& locale) { return &locale == &selected; }))
        std::abort();  // a locale the game does not ship
    return selected;
}

// The game's own locale list, alone in an asset folder of the harness: the database lists its folder at
// every start, and the game's whole one would make that most of the time of each input.
std::string LocaleAssets(const FuzzFolder& folder) {
    const std::filesystem::path assets = std::filesystem::path(folder.Path()) / "assets";
    const std::filesystem::path list =
        std::string(Engine::LocalLocalization::LocalesAsset) + ".json";
    std::filesystem::create_directories((assets / list).parent_path());
    std::filesystem::copy_file(std::filesystem::path(Engine::AssetDatabase::DefaultDirectory()) / list,
                               assets / list, std::filesystem::copy_options::overwrite_existing);
    return assets.string();
}

}  // namespace

int FuzzReadLocalization(const uint8_t* data, size_t size) {
    static const FuzzFolder folder("orvane-localization-fuzz");
    const std::string fileName(Engine::LocalLocalization::PreferencesFile);
    // Each input is read by a game of its own, as at a start.
    Engine::Runtime game;
    static const std::string assets = LocaleAssets(folder);
    Engine::Files::InitPersistent(folder.Path());
    Engine::AssetDatabase::InitMain(assets);
    const Engine::Files& files = Engine::Files::Persistent();
    const std::vector<uint8_t> input(data, data + size);
    files.WriteAllBytes(fileName, input);
    PrintableLog log;
    std::string other;
    {
        Engine::LocalLocalization localization;
        const std::vector<Engine::LocaleInfo>& locales = localization.Locales();
        const auto at = static_cast<std::size_t>(&Chosen(localization) - locales.data());
        other = locales[(at + 1) % locales.size()].code;
        if (!localization.SelectLocale(other))
            std::abort();  // a shipped locale refused
    }
    if (log.errors > 0) {
        if (files.ReadAllBytes(fileName) != input)
            std::abort();  // the player's file was written over
        return 0;
    }
    Engine::LocalLocalization next;
    if (Chosen(next).code != other || log.errors > 0)
        std::abort();  // the choice was not kept
    return 0;
}

}  // namespace Orvane::Fuzz
