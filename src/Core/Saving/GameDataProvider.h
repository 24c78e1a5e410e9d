#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/DataProvider.h"
#include "Engine/Files.h"
#include "Engine/MessagePack/Writer.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {
class AsyncLock;
class FrameDriver;
}  // namespace Orvane::Engine

namespace Orvane::Core {

class GameContext;
class GameData;

// Owner of the save file "data" in the persistent data directory and of the save tree it holds. Every
// write goes to "data.tmp", is flushed to the disk and then renamed over "data", so a complete save file
// exists at every moment, also across a crash or a power loss. Everything here runs on the main thread,
// except the file write of an asynchronous save, which runs on a pool worker and touches only the
// serialised bytes and the two files. One of the boot's own providers: the tree must exist and be
// loaded before the initializer runs.
class GameDataProvider : public DataProvider {
public:
    static constexpr std::string_view SaveFileName = "data";
    static constexpr std::string_view TempFileName = "data.tmp";

    GameDataProvider();
    ~GameDataProvider() override;
    GameDataProvider(const GameDataProvider&) = delete;
    GameDataProvider& operator=(const GameDataProvider&) = delete;

    // The provider published by Provide; throws MissingInstanceError before that.
    static GameDataProvider& From(const GameContext& ctx);

    // The root of the save tree: the provider's own, unless Load was given another one.
    GameData* gameData = nullptr;
    bool isSaving = false;
    // A save was asked for while one was running (it follows the running one), or the last save failed
    // and the file is behind the tree (the next request writes it).
    bool hasPendingSave = false;
    // Admits one file write at a time.
    std::unique_ptr<Engine::AsyncLock> saveLock;
    // Full path of the save file, set by Provide.
    std::string path;

    // Takes the persistent data directory and publishes the provider and its tree in the context.
    Engine::Task<void> Provide(GameContext& gameContext) override;
    // Later saves fail with a logged error; a save already writing finishes first.
    void Dispose(GameContext& ctx) override;

    // Reads the save file into `tree`, which becomes the provider's tree. A missing or empty file is a
    // new game: the tree keeps its constructed values. A file that cannot be read or parsed is kept aside
    // under a new name ("data.corrupt-<UTC time>"), the error is logged and the game starts new.
    void Load(GameData& tree);

    // Serialises the tree now and writes it on a worker. Requests while a save runs fold into one more
    // save of the tree as it is when the running one ends. Callers do not wait for it.
    Engine::Task<void> SaveAsync();
    // Serialises and writes the tree on the main thread. While an asynchronous save runs, it is recorded
    // as pending instead, so that a save of the current tree follows as soon as the running one ends.
    void SaveImmediate();

    // For the end of the program: runs frames until no save is running. True when the save file then
    // holds the tree (no save failed or is left pending).
    bool WaitForPendingSaves(Engine::FrameDriver& driver);

private:
    Engine::Task<bool> WriteAsync();
    void SerializeTree();
    // Writes the snapshot and replaces the save file; throws on any failure.
    static void WriteSaveFile(const Engine::Files& files, std::span<const uint8_t> bytes);
    std::optional<std::vector<uint8_t>> ReadSaveFile();
    void FillTree(GameData& tree, std::span<const uint8_t> bytes);
    // Reads the constructed values back over a partly filled tree; false when that is not enough.
    static bool ResetTree(GameData& tree, std::span<const uint8_t> constructed);
    void KeepAside(std::string_view error);
    const Engine::Files& SaveFiles() const;

    std::unique_ptr<GameData> ownTree_;
    std::optional<Engine::Files> files_;
    // The snapshot of the running save, reused by every save so that saving stops allocating.
    Engine::MessagePack::Writer writer_;
    bool disposed_ = false;
};

// The program's quit path, the same as the phone's pause: executes SaveDataCommand at once on its
// runners, then runs frames until the write has finished. True when the save file holds the tree.
bool SaveBeforeQuit(GameContext& ctx, Engine::FrameDriver& driver);

}  // namespace Orvane::Core
