/*
 * Moves the save tree between memory and the file "data". Loading reads the bytes, checks them as
 * one whole value and only then fills the tree; damaged bytes lead to a renamed file and a new
 * game, while an unreadable file blocks later saves through loadResult_. Saving serialises into
 * writer_ and writes either on the calling thread or on a pool worker. The flags isSaving and
 * hasPendingSave join these two ways, so that one save runs at a time and requests made meanwhile
 * fold into one more round. Provide must run before a load or a save.
 */
#include "Core/Saving/GameDataProvider.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Commands/SaveDataCommand.h"
#include "Core/Context/GameContext.h"
#include "Core/SaveTree/GameData.h"
#include "Core/SaveTree/SaveTree.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Clock.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/MessagePack/Reader.h"
#include "Engine/Tasks/AsyncLock.h"
#include "Engine/Tasks/Awaiters.h"

namespace Orvane::Core {

namespace {

// "data.corrupt-20250314T091502Z": sorts by time and says when the bad file was found.
std::string CorruptFileName(Engine::DateTime now, int attempt) {
    std::string name =
        fmt::format("{}.corrupt-{:04}{:02}{:02}T{:02}{:02}{:02}Z", GameDataProvider::SaveFileName, now.Year(),
                    now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
    // The first name has no suffix; a second bad file found within the same second becomes
    // "data.corrupt-20250314T091502Z-2".
    if (attempt > 1)
        name += fmt::format("-{}", attempt);
    return name;
}

std::string Unreadable(std::string_view error) {
    return fmt::format("The save file cannot be read ({0}); it is left as it is", error);
}

}  // namespace

GameDataProvider::GameDataProvider()
    : saveLock(std::make_unique<Engine::AsyncLock>()), ownTree_(std::make_unique<GameData>()) {
    gameData = ownTree_.get();
}

GameDataProvider::~GameDataProvider() = default;

GameDataProvider& GameDataProvider::From(const GameContext& ctx) {
    GameDataProvider* provider = ctx.Find<GameDataProvider>();
    if (provider == nullptr)
        throw MissingInstanceError(
            "The game context has no GameDataProvider: the save file was never provided");
    return *provider;
}

Engine::Task<void> GameDataProvider::Provide(GameContext& gameContext) {
    files_.emplace(Engine::Files::Persistent());
    path = files_->FullPath(SaveFileName);
    gameContext.Set<GameDataProvider>(this);
    gameContext.Set<GameData>(gameData);
    return Engine::CompletedTask();
}

void GameDataProvider::Dispose(GameContext&) {
    disposed_ = true;
    // A running save still holds the lock; its loop lets go of it when it ends.
    if (!isSaving)
        saveLock.reset();
}

const Engine::Files& GameDataProvider::SaveFiles() const {
    if (!files_)
        throw std::logic_error("The save file has no directory: Provide has not run");
    return *files_;
}

// ---- Loading

void GameDataProvider::FailLoad(const std::string& error) {
    // Failed also makes RequireWritable refuse later saves, which keeps the file that could not be
    // loaded from being overwritten.
    loadResult_ = LoadResult::Failed;
    loadError_ = error;
    throw std::runtime_error(error);
}

void GameDataProvider::Load(GameData& tree) {
    gameData = &tree;
    loadError_.clear();
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = ReadSaveFile();
    } catch (const std::exception& e) {
        FailLoad(Unreadable(e.what()));
    }
    // The read succeeded, so the outcome counts as a new game until the tree is filled; a damaged
    // file that is kept aside ends with this value too.
    loadResult_ = LoadResult::NewGame;
    if (!bytes || bytes->empty())
        return;
    std::string damage;
    try {
        FillTree(tree, *bytes);
        loadResult_ = LoadResult::Loaded;
        return;
    } catch (const Engine::MessagePack::ReadError& e) {
        damage = e.what();
    } catch (const std::exception& e) {
        // Anything but a ReadError, such as a tree that could not be reset, is not taken as proof
        // of a damaged file: the file stays in place and saving is blocked.
        FailLoad(e.what());
    }
    try {
        KeepAside(damage);
    } catch (const std::exception& e) {
        FailLoad(
            fmt::format("The save file cannot be loaded ({0}) and could not be kept aside ({1}); it is "
                        "left as it is",
                        damage, e.what()));
    }
}

void GameDataProvider::CheckSaveFile(const Engine::Files& files) {
    try {
        files.CheckReadable(SaveFileName, MaxSaveBytes);
    } catch (const std::exception& e) {
        throw std::runtime_error(Unreadable(e.what()));
    }
}

std::optional<std::vector<uint8_t>> GameDataProvider::ReadSaveFile() {
    const Engine::Files& files = SaveFiles();
    std::optional<std::vector<uint8_t>> bytes = files.ReadAllBytes(SaveFileName, MaxSaveBytes);
    if (!bytes) {
        // First launch: the file starts out empty, as a new game.
        try {
            files.WriteAllBytes(SaveFileName, {});
        } catch (const std::exception& e) {
            Engine::Log::Error(fmt::format("Error writing save file: {0}", e.what()));
        }
    }
    return bytes;
}

// Reading fills the tree in place, so the bytes are checked to be one whole value before the tree is
// touched (a torn or truncated file fails here). A file that is whole but does not fit the tree fails
// part-way; its list elements and dictionary entries are then taken out and the constructed values read
// back over what it filled.
void GameDataProvider::FillTree(GameData& tree, std::span<const uint8_t> bytes) {
    Engine::MessagePack::Reader check(bytes);
    check.Skip();
    check.ExpectEnd();

    // Holds the tree's values from before the read; ResetTree needs them to undo a read that fails
    // part-way.
    Engine::MessagePack::Writer constructed;
    tree.Serialize(constructed);
    try {
        ReadSaveTree(tree, bytes);
    } catch (const Engine::MessagePack::ReadError& e) {
        if (!ResetTree(tree, constructed.Bytes())) {
            // Should never happen: the constructed encoding always fits its own tree.
            throw std::runtime_error(fmt::format(
                "The save file does not fit the game's data and the data could not be reset: {0}", e.what()));
        }
        // The tree is back in its earlier state, so the caller gets the original ReadError and
        // Load can treat the file as damaged.
        throw;
    }
}

bool GameDataProvider::ResetTree(GameData& tree, std::span<const uint8_t> constructed) {
    tree.ClearCollections();
    try {
        ReadSaveTree(tree, constructed);
    } catch (const Engine::MessagePack::ReadError&) {
        return false;
    }
    // The tree is serialised again and compared byte for byte, since a read that succeeds does not
    // prove that every value went back.
    Engine::MessagePack::Writer restored;
    tree.Serialize(restored);
    return std::ranges::equal(restored.Bytes(), constructed);
}

void GameDataProvider::KeepAside(std::string_view error) {
    const Engine::Files& files = SaveFiles();
    const Engine::DateTime now = Engine::Clock::UtcNow();
    std::string name = CorruptFileName(now, 1);
    // Never over an earlier bad file: each one may be all that is left of a player's progress.
    for (int attempt = 2; files.Exists(name); ++attempt)
        name = CorruptFileName(now, attempt);
    files.Rename(SaveFileName, name);
    files.SyncDirectory();
    Engine::Log::Error(fmt::format(
        "The save file cannot be loaded ({0}); it was kept as {1} and a new game starts", error, name));
}

void GameDataProvider::Del() {
    if (SaveFiles().Delete(SaveFileName))
        SaveFiles().SyncDirectory();
}

void GameDataProvider::DeserializeGameData(std::span<const uint8_t> bytes) {
    FillTree(*gameData, bytes);
}

Engine::Task<std::vector<uint8_t>> GameDataProvider::LoadBytesAsync() {
    const Engine::Files files = SaveFiles();
    std::optional<std::vector<uint8_t>> bytes;
    std::exception_ptr failure;
    co_await Engine::SwitchToThreadPool();
    try {
        bytes = files.ReadAllBytes(SaveFileName, MaxSaveBytes);
    } catch (...) {
        // The error is carried across the thread switch: co_await is not allowed inside a catch
        // block, and the awaiter is to receive it on the main thread.
        failure = std::current_exception();
    }
    co_await Engine::SwitchToMainThread();
    if (failure)
        std::rethrow_exception(failure);
    co_return bytes ? std::move(*bytes) : std::vector<uint8_t>{};
}

std::string GameDataProvider::cacheSavePath() {
    return Engine::AssetDatabase::DefaultDirectory() + "/Editor/Resources/save_cache.bytes";
}

// ---- Saving

void GameDataProvider::RequireWritable() const {
    // NotLoaded passes as well: only a failed load blocks saving, so a save before any load is
    // allowed.
    if (loadResult_ == LoadResult::Failed)
        throw std::logic_error("The save file could not be loaded, so nothing is saved over it");
}

void GameDataProvider::SerializeTree() {
    // Reuses the buffer whose bytes WriteAsync lends to the worker, so it must not run during a
    // write; the isSaving checks in both save methods see to that.
    writer_.Clear();
    gameData->Serialize(writer_);
}

Engine::Task<void> GameDataProvider::SaveAsync() {
    if (isSaving) {
        hasPendingSave = true;
        co_return;
    }
    isSaving = true;
    bool saved = false;
    do {
        // Cleared before the snapshot, so a request that arrives during the write sets it again
        // and causes another round. Three requests during one write make one extra round, not
        // three.
        hasPendingSave = false;
        // Only the last round counts: after a success followed by a failure, the file is behind
        // the tree.
        saved = false;
        try {
            saved = co_await WriteAsync();
        } catch (const std::exception& e) {
            Engine::Log::Error(fmt::format("Error saving game data: {0}", e.what()));
        }
    } while (hasPendingSave);
    isSaving = false;
    // Dispose left the lock alone because this save was running, so it is freed here.
    if (disposed_)
        saveLock.reset();
    if (saved) {
        ++writtenSaves_;
        Engine::Log::Info("Data saved");
    } else {
        // A failed save is not retried here; the flag tells WaitForPendingSaves that the file is
        // behind the tree.
        hasPendingSave = true;
    }
}

Engine::Task<bool> GameDataProvider::WriteAsync() {
    // The snapshot is taken here, before the first suspension: a save asked for in the pause callback
    // holds the tree as it was when the callback ran.
    RequireWritable();
    SerializeTree();
    Engine::AsyncLock* lock = saveLock.get();
    if (lock == nullptr)
        throw std::logic_error("The save file provider is disposed");
    const Engine::Files files = SaveFiles();
    // Only a view into writer_, so the provider must stay alive and the buffer unchanged until the
    // write has ended.
    const std::span<const uint8_t> bytes = writer_.Bytes();

    co_await Engine::SwitchToThreadPool();
    co_await lock->WaitAsync();
    bool written = false;
    try {
        files.WriteAtomically(SaveFileName, bytes);
        written = true;
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("Error writing save file: {0}", e.what()));
    }
    lock->Release();
    // SaveAsync changes its flags and the save counter after this coroutine returns, so control
    // must be back on the main thread first.
    co_await Engine::SwitchToMainThread();
    co_return written;
}

void GameDataProvider::SaveImmediate() {
    // The running save may still be writing from writer_, and serialising now would change those
    // bytes; its loop picks up the request instead.
    if (isSaving) {
        hasPendingSave = true;
        return;
    }
    isSaving = true;
    hasPendingSave = false;
    bool saved = false;
    try {
        RequireWritable();
        SerializeTree();
        try {
            SaveFiles().WriteAtomically(SaveFileName, writer_.Bytes());
            saved = true;
        } catch (const std::exception& e) {
            Engine::Log::Error(fmt::format("Error writing save file: {0}", e.what()));
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("Error saving game data: {0}", e.what()));
    }
    isSaving = false;
    if (saved) {
        ++writtenSaves_;
        Engine::Log::Info("Data saved immediately");
    } else {
        hasPendingSave = true;
    }
}

bool GameDataProvider::WaitForPendingSaves(Engine::FrameDriver& driver) {
    // Frames keep running because the save comes back to the main thread to finish, and this loop
    // occupies that thread.
    while (isSaving) {
        driver.RunFrame();
        // The worker needs only milliseconds; a headless driver must not race through game time meanwhile.
        if (isSaving)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !hasPendingSave;
}

bool SaveBeforeQuit(GameContext& ctx, Engine::FrameDriver& driver) {
    ExecuteImmediate(ctx, SaveDataCommand{});
    GameDataProvider* provider = ctx.Find<GameDataProvider>();
    // Without a provider there is no save to wait for, which counts as success.
    return provider == nullptr || provider->WaitForPendingSaves(driver);
}

}  // namespace Orvane::Core
