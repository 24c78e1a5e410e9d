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
// write goes to a temporary file of its own ("data.tmp-..."), is flushed to the disk and then renamed
// over "data", so a complete save file
// exists at every moment, also across a crash or a power loss. Everything here runs on the main thread,
// except the file write of an asynchronous save, which runs on a pool worker and touches only the
// serialised bytes and the two files. One of the boot's own providers: the tree must exist and be
// loaded before the initializer runs.
class GameDataProvider : public DataProvider {
public:
    static constexpr std::string_view SaveFileName = "data";
    // A save larger than this is refused as unreadable rather than read into memory.
    static constexpr std::size_t MaxSaveBytes = std::size_t{64} << 20;

    enum class LoadResult {
        NotLoaded,
        NewGame,  // no save file, an empty one, or a damaged one that was kept aside
        Loaded,
        Failed,  // the file could not be read, or a damaged one could not be kept aside
    };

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
    // new game: the tree keeps its constructed values. A file whose bytes do not decode is damaged: it is
    // kept aside under a new name ("data.corrupt-<UTC time>"), the error is logged and the game starts
    // new. A file that cannot be read at all (no permission, an I/O error, too large, no regular file)
    // is the player's place all the same: it is left as it is, the load throws, and from then on the
    // provider writes nothing, so no new game can replace it. The same when a damaged file cannot be
    // kept aside.
    void Load(GameData& tree);
    // Throws what Load would throw when the save file in `files` exists but cannot be read, without
    // reading it: for a program that must know before it writes anything.
    static void CheckSaveFile(const Engine::Files& files);
    LoadResult LastLoad() const { return loadResult_; }
    // How many saves reached the file in this run: a quit before the game has started writes none.
    int32_t WrittenSaves() const { return writtenSaves_; }
    // Why the last load failed; empty unless LastLoad() is Failed.
    const std::string& LoadError() const { return loadError_; }

    // Deletes the save file (a link in its place is removed, never its target).
    void Del();
    // Lets the root read `bytes` as a save file. Bytes that do not decode throw
    // Engine::MessagePack::ReadError and leave the tree as it was built.
    void DeserializeGameData(std::span<const uint8_t> bytes);
    // Reads the save file on a worker, with the limits of Load, and hands its bytes back on the main
    // thread without applying them; empty when there is no file. Read errors are thrown to the awaiter.
    Engine::Task<std::vector<uint8_t>> LoadBytesAsync();
    // Where a save kept with the game's own data (next to its assets) would live.
    static std::string cacheSavePath();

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
    // Throws while the save file on the disk is one the provider could not load.
    void RequireWritable() const;
    std::optional<std::vector<uint8_t>> ReadSaveFile();
    // Throws ReadError with the tree as built when the bytes do not fit; anything else when even that
    // could not be restored.
    static void FillTree(GameData& tree, std::span<const uint8_t> bytes);
    // Reads the constructed values back over a partly filled tree; false when that is not enough.
    static bool ResetTree(GameData& tree, std::span<const uint8_t> constructed);
    // Throws when the file cannot be kept aside.
    void KeepAside(std::string_view error);
    [[noreturn]] void FailLoad(const std::string& error);
    const Engine::Files& SaveFiles() const;

    std::unique_ptr<GameData> ownTree_;
    std::optional<Engine::Files> files_;
    // The snapshot of the running save, reused by every save so that saving stops allocating.
    Engine::MessagePack::Writer writer_;
    bool disposed_ = false;
    LoadResult loadResult_ = LoadResult::NotLoaded;
    int32_t writtenSaves_ = 0;
    std::string loadError_;
};

// The program's quit path, the same as the phone's pause: executes SaveDataCommand at once on its
// runners, then runs frames until the write has finished. True when the save file holds the tree.
bool SaveBeforeQuit(GameContext& ctx, Engine::FrameDriver& driver);

}  // namespace Orvane::Core
