#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/AssetError.h"

namespace Orvane::Engine {

class AssetDocument;
class AssetNode;

// The folder of designer data: one JSON file per asset, named by the asset's key with sub-folders allowed
// ("Initializers/MainInitializer" is Initializers/MainInitializer.json). Opened once at start-up; an asset
// is parsed on its first request and kept for the rest of the run. Main thread only.
// Beside it may stand a folder of what the build bakes from it (the sprite atlases), laid out the same
// way: its assets and files are found as if they were in the designer folder, which wins a key both have.
class AssetDatabase {
public:
    // Larger files are refused before they are read: no asset of ours comes near this.
    static constexpr std::uintmax_t MaxAssetBytes = 8 * 1024 * 1024;

    // Lists the keys; throws AssetError when the folder does not exist or cannot be listed. An empty or
    // missing baked folder adds nothing (a test's fixture folder has none).
    explicit AssetDatabase(std::string directory, std::string bakedDirectory = {});
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // Where the game's assets are: the folder set by SetDirectoryOverride, else $ORVANE_ASSETS_DIR, else
    // the source tree's assets/ as compiled in.
    static std::string DefaultDirectory();
    // For tests; nullopt removes the override.
    static void SetDirectoryOverride(std::optional<std::string> directory);
    // The folder this build bakes the shipped sprites into, as compiled in.
    static std::string BakedDirectory();

    // The process-wide database, opened at start-up.
    static void InitMain(const std::string& directory, const std::string& bakedDirectory = {});
    // The shipped game's: DefaultDirectory() with BakedDirectory() beside it.
    static void InitShipped();
    static AssetDatabase& Main();  // throws std::logic_error before InitMain

    const std::string& Directory() const { return directory_; }
    const std::string& Baked() const { return baked_; }
    // Every asset in the folder when it was opened, sorted.
    const std::vector<std::string>& Keys() const { return keys_; }
    bool Contains(std::string_view key) const;

    // The file of an asset. Throws AssetError for a key that could name a file outside the folder:
    // empty, absolute, with "." or ".." or empty components, or with a backslash.
    std::string FileOf(std::string_view key) const;
    // A file that an asset names by its path relative to the folder (a sprite's texture): in the
    // designer folder, else in the baked one, else the designer folder's path of it. Throws AssetError
    // for a path that could leave the folders, by the rules of FileOf.
    std::string PathOf(std::string_view file) const;

    // The top of the asset's parsed JSON (AssetJson.h), valid as long as the database. Parsed on the first
    // request; a missing, oversized or malformed file throws AssetError, and is tried again on the next.
    AssetNode Root(std::string_view key);
    bool IsLoaded(std::string_view key) const;

private:
    std::string directory_;
    std::string baked_;
    std::vector<std::string> keys_;
    std::vector<std::string> bakedKeys_;  // those of keys_ read from the baked folder
    std::map<std::string, std::unique_ptr<AssetDocument>, std::less<>> loaded_;
};

}  // namespace Orvane::Engine
