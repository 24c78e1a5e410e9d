/*
 * Exercises the store that finds JSON assets in a folder, turns their relative paths into keys,
 * and parses each on first request. Most tests write files into a temporary folder, open a
 * database on it and check the values read or the exact error text. Others cover which keys and
 * paths are refused, how the default folder is chosen, and how a second, baked folder is merged
 * in. The default folder's override, the environment variable and the main database belong to the
 * whole process, so tests that touch them can affect later ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Assets/InitializerConfig.h"
#include "Support/SourceTree.h"
#include "Support/TempDirectory.h"

using namespace Orvane::Engine;
using Orvane::Tests::InitializerConfig;
using Orvane::Tests::TempDirectory;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string FixtureDirectory() {
    return (Orvane::Tests::SourceTree() / "tests/Engine/Assets/fixtures").string();
}

// Creates missing parent folders and replaces an existing file. The stream is a temporary that
// closes at the end of the statement, so the text is on disk before the caller goes on.
void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Returns the message of a refused key, or an empty string when it loads. A successful call also
// leaves the asset loaded in the database.
std::string ErrorOf(AssetDatabase& database, const std::string& key) {
    try {
        database.Root(key);
        return "";
    } catch (const AssetError& e) {
        return e.what();
    }
}

}  // namespace

TEST(AssetDatabaseTest, ListsTheJsonFilesOfTheFolderAsKeys) {
    const AssetDatabase database(FixtureDirectory());
    // Keys are paths relative to the folder, without the extension, and come sorted; ElementsAre
    // checks the order too.
    EXPECT_THAT(database.Keys(),
                ElementsAre("Features/Gym/Gym", "Features/Heist", "Initializers/MainInitializer"));
    EXPECT_TRUE(database.Contains("Features/Heist"));
    EXPECT_FALSE(database.Contains("README"));
}

TEST(AssetDatabaseTest, ReadsTheFixtureInitializer) {
    AssetDatabase database(FixtureDirectory());
    const InitializerConfig config = InitializerConfig::Read(database.Root("Initializers/MainInitializer"));
    EXPECT_THAT(config.modules, ElementsAre("Modules/Audio", "Modules/Save"));
    EXPECT_THAT(config.dataProviders, ElementsAre("Providers/Resources"));
    EXPECT_TRUE(config.subsystems.empty());
    ASSERT_EQ(config.scriptableFeatures.size(), 3u);
    EXPECT_TRUE(config.scriptableFeatures[0].enabled);
    EXPECT_EQ(config.scriptableFeatures[0].scriptableFeature, "Features/Gym/Gym");
    EXPECT_FALSE(config.scriptableFeatures[1].enabled);
    EXPECT_EQ(config.scriptableFeatures[1].priority, 5);
    EXPECT_EQ(config.scriptableFeatures[2].priority, 0);
    ASSERT_EQ(config.staticData.size(), 2u);
    EXPECT_EQ(config.staticData[0].key, "coin");
    EXPECT_TRUE(config.staticData[0].warmUp);
    EXPECT_EQ(config.staticData[0].amount, 20);
    EXPECT_FALSE(config.staticData[1].warmUp);
    EXPECT_EQ(config.staticData[1].amount, 0);
    EXPECT_EQ(config.logLevel, LogLevel::Warning);
    EXPECT_EQ(config.timeScale, 2.0f);
    EXPECT_EQ(config.loadingSeconds, 1.5);
    // This is 2^53 + 1. Read through a double it would become 9007199254740992.
    EXPECT_EQ(config.seed, 9007199254740993);  // beyond a double's exact integers
}

TEST(AssetDatabaseTest, ParsesOnFirstRequestAndKeepsTheResult) {
    TempDirectory temp;
    WriteFile(temp / "Config.json", R"({"value": 1})");
    AssetDatabase database(temp.Path().string());
    // Opening the database parses nothing yet.
    EXPECT_FALSE(database.IsLoaded("Config"));

    EXPECT_EQ(database.Root("Config").Int32("value"), 1);
    EXPECT_TRUE(database.IsLoaded("Config"));
    // The loaded asset is kept, so the new text goes unseen here; a fresh database on the same
    // folder reads 2.
    WriteFile(temp / "Config.json", R"({"value": 2})");
    EXPECT_EQ(database.Root("Config").Int32("value"), 1);

    EXPECT_EQ(AssetDatabase(temp.Path().string()).Root("Config").Int32("value"), 2);
}

TEST(AssetDatabaseTest, MissingAssetNamesTheKeyAndTheFolder) {
    TempDirectory temp;
    AssetDatabase database(temp.Path().string());
    EXPECT_EQ(ErrorOf(database, "Features/Nope"),
              "Asset \"Features/Nope\" not found: there is no Features/Nope.json "
              "in the asset folder " +
                  temp.Path().string());
    // A key read from a hostile file reaches the log line printable.
    EXPECT_THAT(ErrorOf(database, "Nope\nFORGED\x1b[2J"),
                HasSubstr("Asset \"Nope\\x0aFORGED\\x1b[2J\" not found"));
    // The explicit length keeps the trailing NUL, which a plain C string would drop.
    EXPECT_THAT(ErrorOf(database, std::string("..\n\0", 4)), HasSubstr("Invalid asset key \"..\\x0a\\x00\""));
}

TEST(AssetDatabaseTest, BrokenFileIsRefusedWithItsPathAndTriedAgainLater) {
    TempDirectory temp;
    WriteFile(temp / "Broken.json", "{\n  \"a\": [1,\n}");
    AssetDatabase database(temp.Path().string());
    EXPECT_THAT(ErrorOf(database, "Broken"), HasSubstr(temp / "Broken.json" + ":3:1: malformed JSON: "));
    EXPECT_FALSE(database.IsLoaded("Broken"));

    // A failed parse is not remembered, so the repaired file loads through the same database.
    WriteFile(temp / "Broken.json", R"({"a": [1]})");
    EXPECT_EQ(database.Root("Broken").Array("a").Size(), 1u);
}

TEST(AssetDatabaseTest, OversizedFileIsRefusedUnread) {
    TempDirectory temp;
    WriteFile(temp / "Huge.json", "");
    // Grows the empty file to one byte over the limit. Its content is no valid JSON, so a message
    // about the size shows that the check comes before parsing.
    std::filesystem::resize_file(temp / "Huge.json", AssetDatabase::MaxAssetBytes + 1);
    AssetDatabase database(temp.Path().string());
    EXPECT_EQ(ErrorOf(database, "Huge"), temp / "Huge.json" +
                                             ": the file has 8388609 bytes, more than the 8388608 "
                                             "allowed for an asset");
}

TEST(AssetDatabaseTest, KeysCannotLeaveTheFolder) {
    TempDirectory temp;
    // This file really exists, so a refusal of the keys that lead to it is about their form and
    // not about a missing file.
    WriteFile(temp / "outside.json", "{}");
    WriteFile(temp / "assets/inside.json", "{}");
    AssetDatabase database(temp / "assets");
    EXPECT_NO_THROW(database.Root("inside"));
    // Covers the empty key, parent steps, absolute paths, backslashes and an embedded NUL.
    // "./inside" and "a//inside" would stay within the folder but are refused as well, so an asset
    // has one spelling of its key.
    for (const std::string& key : std::vector<std::string>{
             "", "../outside", "sub/../../outside", "/etc/passwd", (temp / "outside"), "./inside",
             "a//inside", "inside/", "..\\outside", std::string("in\0side", 7)}) {
        EXPECT_THAT(ErrorOf(database, key), HasSubstr("Invalid asset key")) << key;
    }
}

TEST(AssetDatabaseTest, MissingFolderIsAnError) {
    TempDirectory temp;
    try {
        // The constructor itself throws; the error does not wait for the first request.
        AssetDatabase database(temp / "none");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("The asset folder " + (temp / "none") + " does not exist"));
    }
}

TEST(AssetDatabaseTest, DirectoryComesFromTheOverrideThenTheEnvironmentThenTheSourceTree) {
    ::unsetenv("ORVANE_ASSETS_DIR");
    // Taken with neither an override nor the variable set, so it is the fallback that the last
    // check compares with.
    const std::filesystem::path compiled = AssetDatabase::DefaultDirectory();
    EXPECT_EQ(compiled.filename(), "assets");
    EXPECT_TRUE(std::filesystem::exists(compiled / "README.md"));

    ::setenv("ORVANE_ASSETS_DIR", "/from/environment", 1);
    EXPECT_EQ(AssetDatabase::DefaultDirectory(), "/from/environment");
    // The variable is still set here, so this shows that the override wins over it.
    AssetDatabase::SetDirectoryOverride("/from/test");
    EXPECT_EQ(AssetDatabase::DefaultDirectory(), "/from/test");
    // Clearing the override brings the environment back and keeps it from reaching later tests.
    AssetDatabase::SetDirectoryOverride(std::nullopt);
    EXPECT_EQ(AssetDatabase::DefaultDirectory(), "/from/environment");
    ::setenv("ORVANE_ASSETS_DIR", "", 1);
    // An empty variable counts as unset.
    EXPECT_EQ(AssetDatabase::DefaultDirectory(), compiled.string());
}

TEST(AssetDatabaseTest, MainDatabaseIsOpenedOnce) {
    // Holds only while nothing in the process has called InitMain(). The test leaves the main
    // database open, so another test that opens it earlier would break this line.
    EXPECT_THROW(AssetDatabase::Main(), std::logic_error);
    AssetDatabase::InitMain(FixtureDirectory());
    EXPECT_EQ(AssetDatabase::Main().Directory(), FixtureDirectory());
    EXPECT_EQ(AssetDatabase::Main().Root("Features/Heist").Array("dataProviders").Size(), 0u);
}

// What the build bakes stands beside the designer data: its assets and files are found as if they were
// in the designer folder, which wins a key both have; nothing leads out of either folder.
TEST(AssetDatabaseTest, TheBakedFolderAddsItsAssetsAndFilesBesideTheDesignersOnes) {
    TempDirectory designer;
    TempDirectory baked;
    WriteFile((designer.Path() / "Sprites/Own.json").string(), R"({"from": "designer"})");
    WriteFile((designer.Path() / "Sprites/Both.json").string(), R"({"from": "designer"})");
    WriteFile((designer.Path() / "Textures/Both.png").string(), "designer");
    WriteFile((baked.Path() / "Sprites/Both.json").string(), R"({"from": "baked"})");
    WriteFile((baked.Path() / "Sprites/UI/Baked.json").string(), R"({"from": "baked"})");
    WriteFile((baked.Path() / "Textures/Both.png").string(), "baked");
    WriteFile((baked.Path() / "Textures/Baked.png").string(), "baked");

    AssetDatabase database(designer.Path().string(), baked.Path().string());
    // The keys of both folders form one sorted list, and "Sprites/Both" appears once although both
    // have it.
    EXPECT_THAT(database.Keys(), ElementsAre("Sprites/Both", "Sprites/Own", "Sprites/UI/Baked"));
    EXPECT_EQ(database.Root("Sprites/Both").String("from"), "designer");
    EXPECT_EQ(database.Root("Sprites/UI/Baked").String("from"), "baked");
    EXPECT_EQ(database.PathOf("Textures/Both.png"), (designer.Path() / "Textures/Both.png").string());
    EXPECT_EQ(database.PathOf("Textures/Baked.png"), (baked.Path() / "Textures/Baked.png").string());
    // A file that neither folder has gets its designer path instead of an error; the caller finds
    // out when opening it.
    EXPECT_EQ(database.PathOf("Textures/None.png"), (designer.Path() / "Textures/None.png").string());
    // Unlike a missing file, a path that is empty, absolute or climbs out of the folder throws.
    for (const char* outside : {"../Textures/Baked.png", "/etc/passwd", "Textures/../../x.png", ""})
        EXPECT_THROW(database.PathOf(outside), AssetError) << outside;

    // The baked folder may be missing, while a missing designer folder is an error.
    const AssetDatabase alone(designer.Path().string(), (baked.Path() / "missing").string());
    EXPECT_THAT(alone.Keys(), ElementsAre("Sprites/Both", "Sprites/Own"));
}
