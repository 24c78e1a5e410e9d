/*
 * Checks phrase lookup and native font fallbacks against small made-up inputs. The phrase tests
 * write locale tables into an asset folder and open it before any lookup, because the provider
 * answers from the engine's shared localization service, which also holds the selected locale. The
 * font test passes its records and file list straight in and reads the outcome from the returned
 * list and the captured log.
 */
#include "Features/Localization/Private/LocalizationProvider.h"

#include <gtest/gtest.h>

#include "Engine/Localization/Localization.h"
#include "Features/FeatureTypes.h"
#include "Features/Localization/Private/FontsProvider.h"
#include "StatefulUI/LocalizationUtils.h"
#include "Support/AssetFolder.h"
#include "Support/LogCapture.h"

using namespace Orvane;
using Features::Localization::InstalledNativeFonts;
using Features::Localization::LocalizationProvider;
using Features::Localization::NativeFontData;

TEST(LocalizationProvider, GivesThePhraseOfTheSelectedLocaleAndTheCallersDefaultForAMissingOne) {
    Tests::AssetFolder assets;
    // The tables are spread so that each lookup below takes a different route: LVL exists in both
    // languages, NEW_ITEM in the fallback English alone, and ONLY_ELSEWHERE in a table other than
    // UI.
    assets
        .Write("Localization/Locales", R"({"fallbackLocale": "en", "locales": [
            {"code": "en", "nativeName": "English"}, {"code": "de", "nativeName": "Deutsch"}]})")
        .Write("Localization/UI/en", R"({"LVL": "LVL", "NEW_ITEM": "NEW item received"})")
        .Write("Localization/UI/de", R"({"LVL": "STUFE"})")
        .Write("Localization/Other/de", R"({"ONLY_ELSEWHERE": "anderswo"})")
        .Open();
    LocalizationProvider provider;
    EXPECT_EQ(provider.GetPhrase("LVL", "---"), "LVL");
    ASSERT_TRUE(Engine::Services::Localization().SelectLocale("de"));
    // The provider made before the switch now gives German text, so it must not hold on to phrases
    // of the earlier locale.
    EXPECT_EQ(provider.GetPhrase("LVL", "---"), "STUFE");
    EXPECT_EQ(provider.GetPhrase("NEW_ITEM", "---"), "NEW item received");
    EXPECT_EQ(provider.GetPhrase("ONLY_ELSEWHERE", "---"), "---");
    EXPECT_EQ(provider.GetPhrase("MISSING", "NEW weapon mod"), "NEW weapon mod");
}

// Once the game's types are registered, a view's lookup reaches the "UI" table without a provider set.
TEST(LocalizationProvider, IsTheProviderTheViewsFindOnceTheGameRegisteredItsTypes) {
    Tests::AssetFolder assets;
    assets
        .Write("Localization/Locales",
               R"({"fallbackLocale": "en", "locales": [{"code": "en", "nativeName": "English"}]})")
        .Write("Localization/UI/en", R"({"LVL": "LVL"})")
        .Open();
    Features::RegisterFeatureTypes();
    EXPECT_EQ(StatefulUI::LocalizationUtils::GetPhrase("LVL"), "LVL");
    EXPECT_EQ(StatefulUI::LocalizationUtils::GetPhrase("MISSING"), StatefulUI::LocalizationUtils::NO_LOCALE);
}

TEST(InstalledNativeFonts, PairsRecordsWithInstalledFilesByNameAndSkipsTheMissingWithALogLine) {
    Tests::LogCapture log;
    const std::vector<std::string> installed = {"/usr/share/fonts/Sans.ttf", "/fonts/Serif.otf",
                                                "/other/Sans.ttf"};
    const std::vector<NativeFontData> records = {NativeFontData("Sans"), NativeFontData("Mono"),
                                                 NativeFontData("Sans", 24, 5, 512, 256)};
    // Results follow the order of the records. Both Sans records take the first matching file, so
    // /other/Sans.ttf is passed over, and Serif, which no record names, is left out.
    const auto fonts = InstalledNativeFonts::GetFallbacks(records, installed);
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].path, "/usr/share/fonts/Sans.ttf");
    EXPECT_EQ(fonts[0].pointSize, 40);
    EXPECT_EQ(fonts[0].padding, 3);
    EXPECT_EQ(fonts[0].atlasWidth, 2048);
    EXPECT_EQ(fonts[1].path, "/usr/share/fonts/Sans.ttf");
    EXPECT_EQ(fonts[1].pointSize, 24);
    EXPECT_EQ(fonts[1].atlasHeight, 256);
    // The second Sans record sets its own sizes but no render mode, so this one is the default.
    EXPECT_EQ(fonts[1].renderMode, 4169);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info),
              std::vector<std::string>{"Can't find any font with name: Mono"});
}
