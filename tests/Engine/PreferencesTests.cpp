/*
 * Checks a store of int, float and string values that lives in preferences.json. Each test gets
 * its own temporary directory, a Files rooted in it and a log capture, then opens a Preferences on
 * that Files. The file is read while the store is constructed, so a test has to put its content in
 * place first, and a later store on the same Files shows what really reached the disk. The failure
 * tests compare whole log messages and also look at what is left in the directory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <limits>
#include <string>

#include "Engine/Preferences.h"
#include "Support/LogCapture.h"
#include "Support/NoRegularFile.h"
#include "Support/TempDirectory.h"

using namespace Orvane::Engine;
using Orvane::Tests::LogCapture;
using Orvane::Tests::TempDirectory;
using testing::HasSubstr;

namespace {

class PreferencesTest : public testing::Test {
protected:
    // Writes the bytes as they are, past Preferences, so a test can supply content the store
    // itself would not write. Call it before constructing the store that should read it.
    void WriteFile(std::string_view text) {
        files.WriteAllBytes("preferences.json", std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    // The order of these members matters: files is initialised from temp's path, and destruction
    // in reverse order keeps the directory until files is gone.
    TempDirectory temp;
    Files files{temp.Path().string()};
    LogCapture log;
};

}  // namespace

TEST_F(PreferencesTest, ValuesPersistAcrossAReload) {
    {
        Preferences prefs(files);
        EXPECT_EQ(prefs.GetInt("FirstGameLoadCompleted"), 0);
        // The second read gives 7 and not 0, so asking for a missing key does not store the
        // default it returned.
        EXPECT_EQ(prefs.GetInt("FirstGameLoadCompleted", 7), 7);
        prefs.SetInt("FirstGameLoadCompleted", 1);
        prefs.SetInt("min", std::numeric_limits<int32_t>::min());
        prefs.SetInt("max", std::numeric_limits<int32_t>::max());
        prefs.SetFloat("volume", 0.1f);
        prefs.SetFloat("whole", 2.0f);
        prefs.SetString("locale", "pt-BR");
        prefs.SetString("empty", "");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        prefs.Save();
        // A default-constructed directory_iterator is the end, so the distance is the number of
        // entries.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1)
            << "only the file itself, no temporary one";
    }
    // The first store is closed by now, so these values can only come from the file.
    Preferences prefs(files);
    EXPECT_EQ(prefs.GetInt("FirstGameLoadCompleted"), 1);
    EXPECT_EQ(prefs.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(prefs.GetInt("max"), std::numeric_limits<int32_t>::max());
    // 0.1 has no exact binary form, so the saved text must carry enough digits to give back the
    // very same float.
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);  // bit-exact
    EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);   // stays a float, not an int
    // The type has to survive the file as well: had 2.0 been read back as the int 2, this would
    // return 2 instead of the default.
    EXPECT_EQ(prefs.GetInt("whole", -1), -1);
    EXPECT_EQ(prefs.GetString("locale"), "pt-BR");
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_FALSE(prefs.HasKey("gone"));
    // Neither the first start, which found no file, nor the reload is worth a log line.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(PreferencesTest, ReadsOfAnotherTypeGiveTheDefaultAndSetsReplaceTheType) {
    Preferences prefs(files);
    prefs.SetString("key", "text");
    EXPECT_TRUE(prefs.HasKey("key"));
    // The key exists, yet a read as another type neither converts nor fails; it acts as if the key
    // were missing.
    EXPECT_EQ(prefs.GetInt("key", 5), 5);
    EXPECT_EQ(prefs.GetFloat("key", 1.5f), 1.5f);
    prefs.SetInt("key", 3);
    EXPECT_EQ(prefs.GetInt("key"), 3);
    EXPECT_EQ(prefs.GetString("key", "fallback"), "fallback");
}

TEST_F(PreferencesTest, UnsavedChangesAreSavedWhenTheStoreCloses) {
    { Preferences(files).SetInt("FirstGameLoadCompleted", 1); }
    // Save was not called above: the temporary store wrote its change when it was destroyed at the
    // end of its statement.
    EXPECT_EQ(Preferences(files).GetInt("FirstGameLoadCompleted"), 1);
}

// The player's settings are not replaced by defaults because one run could not read them.
TEST_F(PreferencesTest, AMalformedFileIsLoggedOnceAndKeptWhileTheRunUsesTheDefaults) {
    // "[1, 2]" and the quoted text are valid JSON, but the top level must be an object, so they
    // count as malformed too.
    for (const std::string_view text : {"{not json", "[1, 2]", "", "\"text\""}) {
        SCOPED_TRACE(std::string(text));
        WriteFile(text);
        // The comparison below takes the whole list of errors, so those of the previous round must
        // go.
        log.Clear();
        {
            Preferences prefs(files);
            EXPECT_FALSE(prefs.HasKey("a"));
            // Changes still work in memory. Neither the explicit Save nor the closing of the store
            // may write them over the file.
            prefs.SetInt("a", 1);
            EXPECT_EQ(prefs.GetInt("a"), 1);
            prefs.Save();
        }
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{"Preferences file '" + files.FullPath("preferences.json") +
                                           "' is malformed; it is kept as it is and this run uses the defaults"});
        // Read after the store has closed, so a write by its destructor would show here too.
        const auto kept = files.ReadAllBytes("preferences.json");
        ASSERT_TRUE(kept);
        EXPECT_EQ(std::string(kept->begin(), kept->end()), text);
    }
}

TEST_F(PreferencesTest, EntriesOfUnknownTypesAreSkippedAndTheRestKept) {
    // Four entries are dropped with one warning each: 5000000000 is above the int32 maximum of
    // 2147483647, -1e300 is far outside the range of a float, and a list and a null have no
    // matching type.
    WriteFile(R"({"ok": 4, "big": 5000000000, "list": [1], "none": null, "name": "x", "huge": -1e300})");
    Preferences prefs(files);
    EXPECT_EQ(prefs.GetInt("ok"), 4);
    EXPECT_EQ(prefs.GetString("name"), "x");
    EXPECT_FALSE(prefs.HasKey("big"));
    EXPECT_FALSE(prefs.HasKey("list"));
    EXPECT_FALSE(prefs.HasKey("none"));
    EXPECT_FALSE(prefs.HasKey("huge"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
}

// A key is the file's text: it cannot start a log line of its own or send escapes to a terminal.
TEST_F(PreferencesTest, AKeyReachesTheLogEscaped) {
    WriteFile("{\"a\\n[error] forged\\u001b[31m\": [1]}");
    const Preferences prefs(files);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{
                  "Preferences: ignoring 'a\\x0a[error] forged\\x1b[31m', which is not an int, float or string"});
}

TEST_F(PreferencesTest, AFailedSaveThrowsAndLeavesNoTemporaryFile) {
    Preferences prefs(files);
    // Made after the store was opened, so loading meets no obstacle and only the save fails.
    std::filesystem::create_directory(temp.Path() / "preferences.json");
    prefs.SetInt("a", 1);
    EXPECT_THROW(prefs.Save(), FileError);  // cannot rename a file over a directory
    // The one entry left is the directory that blocked the save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1)
        << "the temporary file is removed";
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "preferences.json"));
}

// A pipe would hang the start and /dev/zero would fill the memory: both are refused at once.
TEST_F(PreferencesTest, AFileThatIsNoRegularOneIsAnErrorNamingIt) {
    const std::string path = files.FullPath("preferences.json");
    for (const char* kind : Orvane::Tests::NoRegularFileKinds) {
        SCOPED_TRACE(kind);
        log.Clear();
        Orvane::Tests::MakeNoRegularFile(path, kind);
        // Construction itself must come back with the error logged and not throw, leaving a store
        // that answers with defaults.
        const Preferences prefs(files);
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{"Cannot read preferences; the file is kept as it is and this run "
                                           "uses the defaults: Cannot read '" +
                                           path + "': it is not a regular file"});
        EXPECT_FALSE(prefs.HasKey("a"));
    }
}
