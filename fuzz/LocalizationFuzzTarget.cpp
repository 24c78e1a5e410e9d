#include "fuzz/LocalizationFuzzTarget.h"

#include <algorithm>
#include <cstdlib>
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

}  // namespace

int FuzzReadLocalization(const uint8_t* data, size_t size) {
    static const FuzzFolder folder("orvane-localization-fuzz");
    const std::string fileName(Engine::LocalLocalization::PreferencesFile);
    // Each input is read by a game of its own, as at a start.
    Engine::Runtime game;
    Engine::Files::InitPersistent(folder.Path());
    Engine::AssetDatabase::InitMain(Engine::AssetDatabase::DefaultDirectory());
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
