/*
 * Checks phrase lookup by locale: reading the locale list, falling back for missing or unusable
 * entries, announcing changes and remembering the choice. Most tests use a small asset folder
 * written by the fixture, which each of them opens before using the service. One test instead
 * reads the shipped assets and compares the key sets of all locales. Lookups go to the selected
 * locale's table first and then to the fallback locale's.
 */
#include "Engine/Localization/Localization.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Files.h"
#include "Engine/Runtime/Runtime.h"
#include "Support/AssetFolder.h"
#include "Support/LogCapture.h"
#include "Support/TempDirectory.h"

using namespace Orvane::Engine;
using Orvane::Tests::AssetFolder;
using Orvane::Tests::LogCapture;

namespace {

constexpr const char* kLocales = R"({"fallbackLocale": "en", "locales": [
    {"code": "en", "nativeName": "English"}, {"code": "de", "nativeName": "Deutsch"},
    {"code": "fr", "nativeName": "Français"}]})";

class LocalLocalizationTest : public testing::Test {
protected:
    LocalLocalizationTest() {
        // The tables differ on purpose: "de" lacks NEW_ITEM, so that key must come from "en", and
        // "fr" has a number where a text belongs, which makes its table unusable.
        assets_.Write("Localization/Locales", kLocales)
            .Write("Localization/UI/en", R"({"LVL": "LVL", "NEW_ITEM": "NEW item received"})")
            .Write("Localization/UI/de", R"({"LVL": "STUFE"})")
            .Write("Localization/UI/fr", R"({"LVL": 3})");
    }
    AssetFolder assets_;
};

}  // namespace

TEST_F(LocalLocalizationTest, ListsTheLocalesAndLooksEntriesUpInTheSelectedOneThenTheFallback) {
    assets_.Open();
    LocalLocalization service;
    ASSERT_EQ(service.Locales().size(), 3u);
    EXPECT_EQ(service.Locales()[1].code, "de");
    EXPECT_EQ(service.Locales()[1].nativeName, "Deutsch");
    // With no choice made yet, the fallback locale is the selected one.
    EXPECT_EQ(service.SelectedLocale().code, "en");
    EXPECT_EQ(service.FindString("UI", "LVL"), "LVL");

    ASSERT_TRUE(service.SelectLocale("de"));
    EXPECT_EQ(service.FindString("UI", "LVL"), "STUFE");
    EXPECT_EQ(service.FindString("UI", "NEW_ITEM"), "NEW item received");
    // A key that neither table has, like a table that does not exist, gives nullopt, so the caller
    // decides what to show.
    EXPECT_EQ(service.FindString("UI", "MISSING"), std::nullopt);
    EXPECT_EQ(service.FindString("Other", "LVL"), std::nullopt);
}

TEST_F(LocalLocalizationTest, ChangingTheLocaleAnnouncesItOnceAndUnknownOrSameCodesAnnounceNothing) {
    assets_.Open();
    LocalLocalization service;
    std::vector<std::string> heard;
    const auto id = service.AddLocaleChanged([&](const LocaleInfo& locale) { heard.push_back(locale.code); });
    EXPECT_FALSE(service.SelectLocale("xx"));
    // Selecting the current locale succeeds, unlike an unknown code, but changes nothing and so is
    // not announced.
    EXPECT_TRUE(service.SelectLocale("en"));
    EXPECT_TRUE(service.SelectLocale("de"));
    EXPECT_EQ(heard, std::vector<std::string>{"de"});
    EXPECT_EQ(service.SelectedLocale().code, "de");
    service.RemoveLocaleChanged(id);
    // A real change back to "en", made after the listener was removed, so the list of heard codes
    // stays at one.
    EXPECT_TRUE(service.SelectLocale("en"));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(LocalLocalizationTest, AnUnreadableTableIsLoggedOnceAndFallsBack) {
    assets_.Open();
    LogCapture log;
    LocalLocalization service;
    ASSERT_TRUE(service.SelectLocale("fr"));
    EXPECT_EQ(service.FindString("UI", "LVL"), "LVL");
    // The second lookup gives the same fallback text without trying the bad table aloud again, so
    // one error is logged in all.
    EXPECT_EQ(service.FindString("UI", "LVL"), "LVL");
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Phrase table UI of locale fr cannot be used"), std::string::npos) << errors[0];
}

TEST_F(LocalLocalizationTest, TheChosenLocaleIsRestoredAtTheNextStart) {
    assets_.Open();
    Orvane::Tests::TempDirectory data;
    // Gives the choice a place on disk to be kept in.
    Files::InitPersistent(data.Path().string());
    {
        // The first service is gone before the second is made, so "de" can reach the second only
        // through what was stored.
        LocalLocalization first;
        ASSERT_TRUE(first.SelectLocale("de"));
    }
    LocalLocalization second;
    EXPECT_EQ(second.SelectedLocale().code, "de");
}

TEST(LocalLocalization, BadLocaleListsAreClearErrors) {
    // Each list breaks one rule and is paired with a part of the message that must name the
    // problem.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"fallbackLocale": "en", "locales": []})", "at least one locale"},
        {R"({"fallbackLocale": "it", "locales": [{"code": "en", "nativeName": "English"}]})",
         "not among the locales"},
        {R"({"fallbackLocale": "en", "locales": [{"code": "en", "nativeName": "English"},
             {"code": "en", "nativeName": "English"}]})",
         "listed twice"},
        {R"({"fallbackLocale": "en", "locales": [{"code": "en"}]})", "nativeName"},
    };
    for (const auto& [json, expected] : cases) {
        AssetFolder assets;
        assets.Write("Localization/Locales", json).Open();
        // Construction stands outside the try because it must not throw; the bad list is reported
        // when Locales first needs it.
        LocalLocalization service;
        try {
            service.Locales();
            ADD_FAILURE() << json;
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

TEST(ShippedPhrases, EveryLocaleHasTheUiTableWithTheFallbackLocalesKeys) {
    AssetDatabase::InitShipped();
    LogCapture log;
    LocalLocalization service;
    // Reads the table asset directly. FindString would fill a gap from the fallback locale and so
    // hide exactly the missing key this test looks for.
    const auto keysOf = [](const std::string& code) {
        std::set<std::string> keys;
        for (const auto& [key, text] : AssetDatabase::Main().Root("Localization/UI/" + code).Members()) {
            EXPECT_FALSE(text.AsString().empty()) << code << " " << key;
            keys.insert(key);
        }
        return keys;
    };
    // With a single locale the comparison below would only set the fallback against itself.
    ASSERT_GE(service.Locales().size(), 2u);
    const std::set<std::string> fallback = keysOf(service.SelectedLocale().code);
    for (const char* key : {"NEW_ITEM", "LVL", "LEGENDARY", "BUSINESS_UNLOCKED", "COMPLETE PREVIOUS",
                            "CUTSCENE_D_2", "NORMAL_PUSH", "NORMAL_PUSH_TITLE"})
        EXPECT_TRUE(fallback.contains(key)) << key;
    // Comparing whole sets catches extra keys as well as missing ones.
    for (const LocaleInfo& locale : service.Locales())
        EXPECT_EQ(keysOf(locale.code), fallback) << locale.code;
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LocalLocalizationTest, EachGameHasItsOwnService) {
    assets_.Open();
    ASSERT_TRUE(Services::Localization().SelectLocale("de"));
    {
        // Becomes the current runtime for this block, with a localization service of its own that
        // knows nothing of the "de" chosen outside.
        Runtime second;
        assets_.Open();
        EXPECT_EQ(Services::Localization().SelectedLocale().code, "en");
    }
    // With the second runtime gone, the first one's service answers again and still has its own
    // choice.
    EXPECT_EQ(Services::Localization().SelectedLocale().code, "de");
}
