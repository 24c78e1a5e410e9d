/*
 * Exercises the save provider from the outside: tests change a small tree, ask for an asynchronous
 * or immediate save, and then compare the file on disk, the log and the number of serialisations.
 * Asynchronous saves only finish while frames run, so tests drive the fixture's frame driver
 * before looking at the file. Loading is tested by planting bytes or odd file system entries under
 * the name "data" and checking what happens to the tree and to the entry. Two kinds of bad file
 * are kept apart throughout: undecodable bytes are renamed and the game starts new, while an
 * unreadable entry stays put and blocks later saves.
 */
#include "Core/Saving/GameDataProvider.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Saving/SavingFixture.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/MessagePack/Writer.h"
#include "Support/ChildProcess.h"
#include "Support/FileSizeLimit.h"
#include "Support/HexBytes.h"
#include "Support/NoRegularFile.h"

namespace Orvane::Core::SavingTests {
namespace {

using Engine::LogLevel;

// Adds nothing to SavingFixture, which supplies the provider, tree, log, driver and temporary
// folder used below; the separate type gives these tests their own suite name.
class GameDataProviderTests : public SavingFixture {};

// The context must hand out the very same objects the provider owns, so identity is compared by
// address. A copy of the tree in the context would let the game change values that never reach the
// file.
TEST_F(GameDataProviderTests, ProvidePublishesTheProviderAndItsTreeAndNamesTheSaveFile) {
    EXPECT_EQ(&GameDataProvider::From(ctx), provider.get());
    EXPECT_EQ(ctx.Find<GameData>(), provider->gameData);
    EXPECT_EQ(provider->path, (dir.Path() / "data").string());
}

// The boot runs its providers through the data provider interface.
TEST_F(GameDataProviderTests, ItRunsAsOneOfTheBootsDataProviders) {
    // The fixture has already provided one provider to this context. Providing a second must take
    // over both the provider and the tree registered there, which the two address checks confirm.
    GameDataProvider other;
    DataProvider& listed = other;
    Engine::Forget(listed.Provide(ctx));
    EXPECT_EQ(&GameDataProvider::From(ctx), &other);
    EXPECT_EQ(ctx.Find<GameData>(), other.gameData);

    // Disposing through the interface has to reach the concrete provider. The following save is
    // then refused before it starts: isSaving stays false, no file appears, and the reason goes to
    // the log instead of being thrown at the caller.
    listed.Dispose(ctx);
    Engine::Forget(other.SaveAsync());
    EXPECT_FALSE(other.isSaving);
    EXPECT_FALSE(files().Exists("data"));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Error saving game data: The save file provider is disposed"});
}

// An empty file counts as no save, not as damage, so neither case may log an error or alter the
// tree. The absent file comes first; its load leaves an empty file behind, and the second pass
// then writes an empty one explicitly.
TEST_F(GameDataProviderTests, AMissingOrEmptyFileIsANewGame) {
    const std::vector<uint8_t> fresh = Encode(*provider->gameData);
    for (const bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "empty file" : "no file");
        if (exists)
            files().WriteAllBytes("data", {});
        else
            files().Delete("data");
        provider->Load(*provider->gameData);
        EXPECT_EQ(Encode(*provider->gameData), fresh);
        EXPECT_EQ(SaveFile().size(), 0u);  // a missing file is created empty
    }
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(GameDataProviderTests, TheBytesWrittenRoundTripThroughTheTreeAndAStaleTempFileIsReplaced) {
    // Leftovers under two different temporary names stand in for interrupted earlier writes. The
    // folder listing after the save must show only "data", so both have to be gone, not just the
    // name the new write uses.
    files().WriteAllBytes("data.tmp", Tests::HexBytes("de ad be ef"));
    files().WriteAllBytes("data.tmp-1-0", Tests::HexBytes("de ad be ef"));
    tree->player->coins->Value(150);
    tree->player->name->Value("Vex");
    tree->player->health->Value(1.0);
    tree->player->items->GetOrCreate(0).level->Value(3);
    tree->player->slots->GetOrCreate("gun").level->Value(7);

    Engine::Forget(provider->SaveAsync());
    RunUntilSaved();

    EXPECT_EQ(FileNames(), std::vector<std::string>{"data"});
    EXPECT_EQ(SaveFile(), Encode(*provider->gameData));
    // The game's next start: the file fills a freshly built tree with the same values.
    GameDataProvider next;
    Engine::Forget(next.Provide(ctx));
    // The test nodes are attached to the new root before Load, because loading fills an existing
    // tree. Comparing the full encodings afterwards also covers the values not checked one by one.
    TestTree loaded(*next.gameData);
    next.Load(*next.gameData);
    EXPECT_EQ(*loaded.player->name->Value(), "Vex");
    EXPECT_EQ(loaded.player->items->values.length, 1);
    EXPECT_EQ(Encode(*next.gameData), Encode(*provider->gameData));
    EXPECT_EQ(LogCount(LogLevel::Info, "Data saved"), 1u);
}

// Encoding must depend on the tree's values alone. Anything that varied between saves, such as a
// time or an unstable key order, would make the two files differ. It also shows that both save
// paths produce the same bytes.
TEST_F(GameDataProviderTests, ASecondSaveOfAnUnchangedTreeWritesIdenticalBytes) {
    tree->player->coins->Value(42);
    tree->player->slots->GetOrCreate("a");
    Engine::Forget(provider->SaveAsync());
    RunUntilSaved();
    const std::vector<uint8_t> first = SaveFile();
    provider->SaveImmediate();
    EXPECT_EQ(SaveFile(), first);
}

TEST_F(GameDataProviderTests, TheSnapshotIsTakenWhenTheSaveIsAskedFor) {
    tree->player->coins->Value(1);
    Engine::Forget(provider->SaveAsync());
    // No frame has run yet, so the save is still in progress here. The change to 2 comes after the
    // snapshot of 1, and the single serialisation counted at the end shows that the tree was not
    // read again later.
    EXPECT_TRUE(provider->isSaving);
    tree->player->coins->Value(2);  // after the pause callback returned
    RunUntilSaved();
    EXPECT_EQ(LoadSaveFile()->tree.player->coins->Value(), 1);
    EXPECT_EQ(tree->counter->count, 1);
}

// The first request takes its snapshot at once, with coins at 1. The other nine find a save
// running and collapse into one pending flag, so the follow-up serialises once more and writes 10:
// two serialisations for ten requests.
TEST_F(GameDataProviderTests, TenRequestsInOneFrameGiveOneSaveAndOneFollowUpOfTheLatestTree) {
    for (int i = 1; i <= 10; ++i) {
        tree->player->coins->Value(i);
        Engine::Forget(provider->SaveAsync());
    }
    EXPECT_TRUE(provider->hasPendingSave);
    RunUntilSaved();
    EXPECT_EQ(tree->counter->count, 2);
    EXPECT_FALSE(provider->hasPendingSave);
    EXPECT_EQ(LoadSaveFile()->tree.player->coins->Value(), 10);
}

// An immediate save cannot write while another is in progress, so it only marks itself pending and
// returns. The follow-up reads the tree afresh, which is why the file ends with 250 and not the
// 100 of the first snapshot.
TEST_F(GameDataProviderTests, AnImmediateSaveDuringAnAsynchronousOneIsSavedRightAfterIt) {
    tree->player->coins->Value(100);
    Engine::Forget(provider->SaveAsync());
    tree->player->coins->Value(250);  // the rewarded ad paid out while the first save writes
    provider->SaveImmediate();
    EXPECT_TRUE(provider->hasPendingSave);
    RunUntilSaved();
    EXPECT_EQ(tree->counter->count, 2);
    EXPECT_EQ(LoadSaveFile()->tree.player->coins->Value(), 250);
}

// No frames are run in this test. A save that needed the driver to finish would leave isSaving set
// and the file without the 9.
TEST_F(GameDataProviderTests, AnImmediateSaveWritesBeforeItReturns) {
    tree->player->coins->Value(9);
    provider->SaveImmediate();
    EXPECT_FALSE(provider->isSaving);
    EXPECT_EQ(LoadSaveFile()->tree.player->coins->Value(), 9);
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"Data saved immediately"});
}

// A file size limit makes every write fail as a full disk does, whoever runs the tests.
TEST_F(GameDataProviderTests, AFailedWriteIsLoggedOnceKeepsTheOldFileAndIsRetriedOnTheNextRequest) {
    struct Case {
        const char* name;
        std::function<void()> save;
    };
    // Both ways of saving go through the same checks. The asynchronous one has to run frames
    // inside its lambda, since its failure only shows once the write has been attempted.
    const std::vector<Case> cases = {
        {"asynchronous",
         [this] {
             Engine::Forget(provider->SaveAsync());
             RunUntilSaved();
         }},
        {"immediate", [this] { provider->SaveImmediate(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first puts a good file holding 1 in place and clears the log, so the later
        // counts and the comparison with the old bytes concern the failing save alone.
        tree->player->coins->Value(1);
        provider->SaveImmediate();
        const std::vector<uint8_t> good = SaveFile();
        log.Clear();

        tree->player->coins->Value(2);
        {
            // The limit is tied to this inner block. It must be gone before the second c.save(),
            // which is the retry that has to succeed and write 2.
            const Tests::FileSizeLimit diskFull(1);
            c.save();
        }
        EXPECT_EQ(LogCount(LogLevel::Error, "Error writing save file: "), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Texts(LogLevel::Info).empty()) << "a failed save must not be reported as saved";
        // A failed save stays pending, so the unsaved change is not forgotten; the successful
        // retry below clears the flag.
        EXPECT_TRUE(provider->hasPendingSave);
        EXPECT_EQ(SaveFile(), good);
        EXPECT_EQ(FileNames(), std::vector<std::string>{"data"}) << "the temporary file is removed";

        c.save();
        EXPECT_EQ(log.Texts(LogLevel::Info).size(), 1u);
        EXPECT_FALSE(provider->hasPendingSave);
        EXPECT_EQ(LoadSaveFile()->tree.player->coins->Value(), 2);
    }
}

// Serialising happens inside the request itself, so both errors are logged without running a
// frame. The count of 2 also shows that the first failure does not leave the provider busy:
// otherwise the immediate save would merely queue and log nothing.
TEST_F(GameDataProviderTests, ATreeThatCannotBeSerialisedWritesNothing) {
    tree->counter->fail = true;
    Engine::Forget(provider->SaveAsync());
    provider->SaveImmediate();
    EXPECT_FALSE(files().Exists("data"));
    EXPECT_EQ(LogCount(LogLevel::Error, "Error saving game data: node refused to serialise"), 2u);
    EXPECT_TRUE(log.Texts(LogLevel::Info).empty());
    EXPECT_FALSE(provider->isSaving);
}

// Builds its bytes from a tree of its own, leaving the fixture's untouched. The 77 is a value a
// test can look for to tell whether these bytes were applied.
std::vector<uint8_t> ValidSave() {
    GameData root;
    TestTree tree(root);
    tree.player->coins->Value(77);
    tree.player->items->GetOrCreate(0);
    tree.player->slots->GetOrCreate("x");
    return Encode(root);
}

// One number the game cannot hold is no reason to start the player over: it is read as the nearest
// one in range, said once, and the rest of the save is the game.
TEST_F(GameDataProviderTests, AnIntegerBeyondTheInt32RangeIsReadAsTheNearestAndTheSaveKept) {
    // {"main": {"PlayerData": {"name": "Vex", "coins": 2^40}}}
    const std::vector<uint8_t> bytes = Tests::HexBytes(
        "81 a4 6d61696e 81 aa 506c6179657244617461 82 a4 6e616d65 a3 566578 a5 636f696e73"
        "   cf 00 00 01 00 00 00 00 00");
    files().WriteAllBytes("data", bytes);
    // In the expected warning, byte 34 is the zero-based offset of the cf tag that opens the
    // integer: the bytes before it end with the key "coins" at 29 to 33. The value 2^40 is
    // 1099511627776 and is clamped to 2147483647.
    provider->Load(*provider->gameData);
    EXPECT_EQ(*tree->player->name->Value(), "Vex");
    EXPECT_EQ(tree->player->coins->Value(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(FileNames(), std::vector<std::string>{"data"});
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"MessagePack: integer 1099511627776 at byte 34 is beyond the int32 "
                                       "range, read as 2147483647"});
}

// Every kind of bad file is kept aside byte for byte, logged, and the game starts from the tree as built.
TEST_F(GameDataProviderTests, AnUnloadableSaveFileIsKeptAsideAndTheGameStartsNew) {
    // Kept files are named after the UTC time, so the clock is pinned. With all five cases in the
    // same second their names would collide, which forces the numbered suffixes checked below.
    Engine::ManualUtcClock clock(Engine::DateTime::FromCivil(2026, 3, 14, 9, 15, 2));
    Engine::Clock::SetUtc(&clock);
    const std::vector<uint8_t> valid = ValidSave();
    const std::vector<uint8_t> truncated(valid.begin(), valid.end() - 5);
    std::vector<uint8_t> trailing = valid;
    trailing.push_back(0xc0);
    // Whole, but "coins" holds text: the values read before it must not survive.
    const std::vector<uint8_t> misfit = Tests::HexBytes(
        "81 a4 6d61696e 81 aa 506c6179657244617461 82 a4 6e616d65 a3 566578 a5 636f696e73 a3 616263");
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The cases fail at different stages: some bytes are no complete document, one has a whole
    // extra nil value after the root, one has an integer as its root, and the last is well formed
    // but does not fit the tree.
    const std::vector<Case> cases = {
        {"garbage", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}},
        {"truncated", truncated},
        {"trailing bytes", trailing},
        {"not a map", {0x05}},
        {"wrong type", misfit},
    };
    const std::vector<uint8_t> fresh = Encode(*provider->gameData);
    std::vector<std::string> keptNames;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        files().WriteAllBytes("data", c.bytes);
        provider->Load(*provider->gameData);

        EXPECT_EQ(Encode(*provider->gameData), fresh);
        EXPECT_FALSE(files().Exists("data"));
        // The first kept file has no suffix. With one name already kept the next ends in "-2", and
        // the fifth ends in "-5".
        const std::string kept =
            keptNames.empty() ? "data.corrupt-20260314T091502Z"
                              : "data.corrupt-20260314T091502Z-" + std::to_string(keptNames.size() + 1);
        EXPECT_EQ(files().ReadAllBytes(kept), c.bytes);
        ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
        EXPECT_NE(log.Texts(LogLevel::Error)[0].find("kept as " + kept), std::string::npos);
        keptNames.push_back(kept);
    }
    for (const std::string& name : keptNames)
        EXPECT_TRUE(files().Exists(name)) << name << " was overwritten";

    provider->SaveImmediate();  // the new game saves as usual
    EXPECT_EQ(SaveFile(), fresh);
    Engine::Clock::SetUtc(nullptr);
}

// Only bytes that fail to decode are damage. A file that cannot be read is still the player's place: it
// is left where it is, the load fails, and nothing is saved over it afterwards.
TEST_F(GameDataProviderTests, ASaveFileThatCannotBeReadIsLeftAsItIsAndNeverOverwritten) {
    const std::string path = files().FullPath("data");
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"folder", [&] { std::filesystem::create_directory(path); }, "Is a directory"},
        {"pipe", [&] { Tests::MakeNoRegularFile(path, "pipe"); }, "it is not a regular file"},
        {"device", [&] { Tests::MakeNoRegularFile(path, "zero"); }, "it is not a regular file"},
        {"too large",
         [&] {
             files().WriteAllBytes("data", {});
             std::filesystem::resize_file(path, GameDataProvider::MaxSaveBytes + 1);  // sparse
         },
         "it is larger than 67108864 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left a folder, pipe or other entry under this name. It has to go
        // before the next one can be made there.
        std::filesystem::remove_all(path);
        c.make();
        log.Clear();
        const std::string expected =
            "The save file cannot be read (Cannot read '" + path + "': " + c.error + "); it is left as it is";
        try {
            provider->Load(*provider->gameData);
            ADD_FAILURE() << "the load must fail";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), expected);
        }
        EXPECT_EQ(provider->LastLoad(), GameDataProvider::LoadResult::Failed);
        EXPECT_EQ(provider->LoadError(), expected);

        // A failed load makes the provider refuse both kinds of save until a load succeeds. Each
        // attempt logs its own error, hence the count of 2.
        provider->SaveImmediate();
        Engine::Forget(provider->SaveAsync());
        RunUntilSaved();
        EXPECT_EQ(
            LogCount(
                LogLevel::Error,
                "Error saving game data: The save file could not be loaded, so nothing is saved over it"),
            2u);
        EXPECT_EQ(FileNames(), std::vector<std::string>{"data"}) << "nothing kept aside, nothing written";
        // Load creates a missing file as an empty one, so this rules out the unreadable entry
        // having been replaced by such a file.
        EXPECT_FALSE(std::filesystem::is_regular_file(path) && std::filesystem::file_size(path) == 0);
    }
}

// A damaged file that cannot be kept aside (the folder is read-only) is not started over either.
TEST_F(GameDataProviderTests, ADamagedFileThatCannotBeKeptAsideStopsTheLoad) {
    files().WriteAllBytes("data", std::vector<uint8_t>{0xc1});
    // Without write permission on the folder its files can still be read but not renamed, so
    // decoding fails first and then keeping the file aside fails too.
    std::filesystem::permissions(
        dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                        std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                        std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // Root ignores modes: the load runs as a user without rights.
    const int code = Tests::RunInChildProcess([&] {
        // The group is dropped before the user, because a process that has given up root may no
        // longer change its group. Exit codes tell the outcomes apart: 3 for rights not dropped, 4
        // for the wrong error or state, 5 for a load that did not throw, 0 for success.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 3;
        try {
            provider->Load(*provider->gameData);
        } catch (const std::runtime_error& e) {
            const bool named = std::string(e.what()).find("could not be kept aside") != std::string::npos;
            return provider->LastLoad() == GameDataProvider::LoadResult::Failed && named ? 0 : 4;
        }
        return 5;
    });
    // Write permission has to come back, or the file inside could not be removed from the folder
    // afterwards.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(SaveFile(), std::vector<uint8_t>{0xc1});
}

// The operations nothing in the game calls: reading bytes without applying them, applying bytes, and
// deleting the save.
TEST_F(GameDataProviderTests, BytesCanBeReadAndAppliedApartAndTheSaveDeleted) {
    // Runs frames until the read completes, for at most 20000 rounds. The short sleep gives the
    // read real time to progress, and GetResult passes on its bytes or rethrows its error, as the
    // folder case below relies on.
    const auto readBytes = [this] {
        Engine::Task<std::vector<uint8_t>> read = provider->LoadBytesAsync();
        for (int i = 0; !read.IsCompleted() && i < 20000; ++i) {
            driver.RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return read.GetResult();
    };
    EXPECT_EQ(readBytes(), std::vector<uint8_t>{});  // no file
    EXPECT_FALSE(files().Exists("data"));

    const std::vector<uint8_t> valid = ValidSave();
    files().WriteAllBytes("data", valid);
    EXPECT_EQ(readBytes(), valid);
    EXPECT_EQ(tree->player->coins->Value(), 0) << "reading does not apply";

    const std::vector<uint8_t> fresh = Encode(*provider->gameData);
    // Applying cut-off bytes must throw and leave the tree exactly as it was; only then are the
    // whole bytes applied, giving 77.
    EXPECT_THROW(provider->DeserializeGameData(std::vector<uint8_t>(valid.begin(), valid.end() - 3)),
                 Engine::MessagePack::ReadError);
    EXPECT_EQ(Encode(*provider->gameData), fresh);
    provider->DeserializeGameData(valid);
    EXPECT_EQ(tree->player->coins->Value(), 77);

    // A link in the save's place is removed, never the file it points at.
    files().WriteAllBytes("elsewhere", valid);
    files().Delete("data");
    std::filesystem::create_symlink(dir / "elsewhere", dir / "data");
    provider->Del();
    // symlink_status looks at the link itself. A plain exists follows it, and would report false
    // for a dangling link if the target had been deleted instead.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "data")));
    EXPECT_EQ(files().ReadAllBytes("elsewhere"), valid);
    provider->Del();  // nothing left to delete

    std::filesystem::create_directory(dir / "data");
    // The read reports its failure to the caller by exception and logs nothing, unlike a failed
    // save.
    EXPECT_THROW(readBytes(), Engine::FileError);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    const std::string cache = GameDataProvider::cacheSavePath();
    EXPECT_TRUE(cache.ends_with("/Editor/Resources/save_cache.bytes")) << cache;
}

// Reading appends list elements before the misfit value is met: they are taken out again, so the game
// starts new from the constructed tree, and the file is kept aside like any other bad one.
TEST_F(GameDataProviderTests, AMisfitFileThatAddedListElementsIsUndoneAndKeptAside) {
    const std::vector<uint8_t> fresh = Encode(*provider->gameData);
    // The bytes spell {"main": {"PlayerData": {"items": [{"level": 1}, {"level": "x"}]}}}. The
    // first element is valid and the second has text for its level, so the failure comes after the
    // list has already grown.
    const std::vector<uint8_t> bytes = Tests::HexBytes(
        "81 a4 6d61696e 81 aa 506c6179657244617461 81 a5 6974656d73 92 81 a5 6c6576656c 01 81 a5 6c6576656c "
        "a1 78");
    files().WriteAllBytes("data", bytes);
    provider->Load(*provider->gameData);
    EXPECT_EQ(Encode(*provider->gameData), fresh);
    EXPECT_FALSE(files().Exists("data"));
    EXPECT_EQ(LogCount(LogLevel::Error, "The save file cannot be loaded"), 1u);
    // Undoing the load leaves the provider able to save: once the bad file is out of the way, the
    // new game is written normally.
    provider->SaveImmediate();
    EXPECT_EQ(SaveFile(), fresh);
}

TEST_F(GameDataProviderTests, WaitForPendingSavesRunsFramesUntilTheWriteIsDone) {
    Engine::Forget(provider->SaveAsync());
    provider->SaveImmediate();
    // The wait covers the running save and the one queued behind it, hence two serialisations. Its
    // result tells whether the data reached the disk: the same call returns false below, where the
    // write fails.
    EXPECT_TRUE(provider->WaitForPendingSaves(driver));
    EXPECT_FALSE(provider->isSaving);
    EXPECT_EQ(tree->counter->count, 2);

    const Tests::FileSizeLimit diskFull(1);
    Engine::Forget(provider->SaveAsync());
    EXPECT_FALSE(provider->WaitForPendingSaves(driver));
}

// Dispose does not cancel a write already under way, which still completes and logs its success
// once. Only requests made afterwards are refused.
TEST_F(GameDataProviderTests, SavesAfterDisposeFailWithAnErrorAndARunningOneFinishes) {
    Engine::Forget(provider->SaveAsync());
    provider->Dispose(ctx);
    RunUntilSaved();
    EXPECT_EQ(LogCount(LogLevel::Info, "Data saved"), 1u);
    Engine::Forget(provider->SaveAsync());
    EXPECT_EQ(LogCount(LogLevel::Error, "Error saving game data: "), 1u);
}

}  // namespace
}  // namespace Orvane::Core::SavingTests
