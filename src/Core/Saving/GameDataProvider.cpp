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
    if (attempt > 1)
        name += fmt::format("-{}", attempt);
    return name;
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

void GameDataProvider::Load(GameData& tree) {
    gameData = &tree;
    const std::optional<std::vector<uint8_t>> bytes = ReadSaveFile();
    if (!bytes || bytes->empty())
        return;
    try {
        FillTree(tree, *bytes);
    } catch (const Engine::MessagePack::ReadError& e) {
        KeepAside(e.what());
    }
}

std::optional<std::vector<uint8_t>> GameDataProvider::ReadSaveFile() {
    const Engine::Files& files = SaveFiles();
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = files.ReadAllBytes(SaveFileName);
    } catch (const std::exception& e) {
        KeepAside(e.what());
        return std::nullopt;
    }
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

    Engine::MessagePack::Writer constructed;
    tree.Serialize(constructed);
    try {
        ReadSaveTree(tree, bytes);
    } catch (const Engine::MessagePack::ReadError& e) {
        if (!ResetTree(tree, constructed.Bytes())) {
            // Should never happen: the constructed encoding always fits its own tree.
            KeepAside(e.what());
            throw std::runtime_error(fmt::format(
                "The save file does not fit the game's data and the data could not be reset: {0}", e.what()));
        }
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
    Engine::MessagePack::Writer restored;
    tree.Serialize(restored);
    return std::ranges::equal(restored.Bytes(), constructed);
}

void GameDataProvider::KeepAside(std::string_view error) {
    const Engine::Files& files = SaveFiles();
    const Engine::DateTime now = Engine::Clock::UtcNow();
    try {
        std::string name = CorruptFileName(now, 1);
        // Never over an earlier bad file: each one may be all that is left of a player's progress.
        for (int attempt = 2; files.Exists(name); ++attempt)
            name = CorruptFileName(now, attempt);
        files.Rename(SaveFileName, name);
        files.SyncDirectory();
        Engine::Log::Error(fmt::format(
            "The save file cannot be loaded ({0}); it was kept as {1} and a new game starts", error, name));
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format(
            "The save file cannot be loaded ({0}) and could not be kept aside ({1}); a new game starts",
            error, e.what()));
    }
}

// ---- Saving

void GameDataProvider::SerializeTree() {
    writer_.Clear();
    gameData->Serialize(writer_);
}

void GameDataProvider::WriteSaveFile(const Engine::Files& files, std::span<const uint8_t> bytes) {
    Engine::FileWriter file = files.OpenWrite(TempFileName);
    file.Write(bytes);
    // On the disk before the rename, so that a power loss cannot leave an empty or torn "data".
    file.FlushToDisk();
    file.Close();
    files.Rename(TempFileName, SaveFileName);
    files.SyncDirectory();
}

Engine::Task<void> GameDataProvider::SaveAsync() {
    if (isSaving) {
        hasPendingSave = true;
        co_return;
    }
    isSaving = true;
    bool saved = false;
    do {
        hasPendingSave = false;
        saved = false;
        try {
            saved = co_await WriteAsync();
        } catch (const std::exception& e) {
            Engine::Log::Error(fmt::format("Error saving game data: {0}", e.what()));
        }
    } while (hasPendingSave);
    isSaving = false;
    if (disposed_)
        saveLock.reset();
    if (saved) {
        Engine::Log::Info("Data saved");
    } else {
        hasPendingSave = true;
    }
}

Engine::Task<bool> GameDataProvider::WriteAsync() {
    // The snapshot is taken here, before the first suspension: a save asked for in the pause callback
    // holds the tree as it was when the callback ran.
    SerializeTree();
    Engine::AsyncLock* lock = saveLock.get();
    if (lock == nullptr)
        throw std::logic_error("The save file provider is disposed");
    const Engine::Files files = SaveFiles();
    const std::span<const uint8_t> bytes = writer_.Bytes();

    co_await Engine::SwitchToThreadPool();
    co_await lock->WaitAsync();
    bool written = false;
    try {
        WriteSaveFile(files, bytes);
        written = true;
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("Error writing save file: {0}", e.what()));
    }
    lock->Release();
    co_await Engine::SwitchToMainThread();
    co_return written;
}

void GameDataProvider::SaveImmediate() {
    if (isSaving) {
        hasPendingSave = true;
        return;
    }
    isSaving = true;
    hasPendingSave = false;
    bool saved = false;
    try {
        SerializeTree();
        try {
            WriteSaveFile(SaveFiles(), writer_.Bytes());
            saved = true;
        } catch (const std::exception& e) {
            Engine::Log::Error(fmt::format("Error writing save file: {0}", e.what()));
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("Error saving game data: {0}", e.what()));
    }
    isSaving = false;
    if (saved) {
        Engine::Log::Info("Data saved immediately");
    } else {
        hasPendingSave = true;
    }
}

bool GameDataProvider::WaitForPendingSaves(Engine::FrameDriver& driver) {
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
    return provider == nullptr || provider->WaitForPendingSaves(driver);
}

}  // namespace Orvane::Core
