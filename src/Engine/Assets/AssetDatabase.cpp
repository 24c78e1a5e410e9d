/*
 * Maps asset keys to JSON files in a designer folder and an optional baked folder, and parses a
 * file when its key is first asked for. The constructor lists both folders once into sorted key
 * lists, which Contains and FileOf then search by bisection. Root looks in the cache, then goes
 * through FileOf, ReadAssetFile and AssetDocument::Parse, and stores the document only when all of
 * them succeed. The main instance and the directory override share one runtime slot, and InitMain
 * has to run before Main.
 */
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Runtime/Runtime.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "Engine/Assets/AssetJson.h"
#include "Engine/Text/Printable.h"

#ifndef ORVANE_DEFAULT_ASSETS_DIR
#error "ORVANE_DEFAULT_ASSETS_DIR must name the source tree's assets folder (set by src/CMakeLists.txt)"
#endif
#ifndef ORVANE_BAKED_ASSETS_DIR
#error "ORVANE_BAKED_ASSETS_DIR must name the build tree's baked assets folder (set by src/CMakeLists.txt)"
#endif

namespace Orvane::Engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Extension = ".json";

// The current game's asset database and the folder it reads.
struct MainDatabase {
    std::optional<std::string> directory;
    std::unique_ptr<AssetDatabase> database;
};

std::optional<std::string>& DirectoryOverride() {
    return Runtime::Slot<MainDatabase>().directory;
}

std::unique_ptr<AssetDatabase>& MainSlot() {
    return Runtime::Slot<MainDatabase>().database;
}

// Judges the key as text, without touching the disk, and throws at the first broken rule. PathOf
// applies it to relative file paths too.
void ValidateKey(std::string_view key, const std::string& directory) {
    const auto refuse = [&](std::string_view why) {
        throw AssetError(fmt::format("Invalid asset key \"{}\": {}", Printable(key), why), directory);
    };
    if (key.empty())
        refuse("the key is empty");
    if (key.find('\0') != std::string_view::npos)
        refuse("the key contains a NUL character");
    if (key.find('\\') != std::string_view::npos)
        refuse("folders are separated by '/'");
    if (key.front() == '/')
        refuse("absolute keys are not allowed");
    std::size_t start = 0;
    // The `<=` makes the loop see the empty part after a trailing slash: for "a/" start becomes 2,
    // equal to the size, and the empty part there is refused. For "a/b" start ends at 4, past the
    // size of 3, and the loop stops.
    while (start <= key.size()) {
        const std::size_t end = std::min(key.find('/', start), key.size());
        const std::string_view part = key.substr(start, end - start);
        if (part == "..")
            refuse("'..' would leave the asset folder");
        if (part.empty() || part == ".")
            refuse("empty and '.' components are not allowed");
        start = end + 1;
    }
}

std::vector<std::uint8_t> ReadAssetFile(const std::string& key, const std::string& file,
                                        const std::string& directory) {
    // The key comes from designer data, hence from a file that may be hostile: messages quote it printable.
    std::error_code error;
    // This overload reports a missing file through the status instead of throwing, so it ends in
    // the AssetError below.
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status))
        throw AssetError(fmt::format("Asset \"{}\" not found: there is no {}{} in the asset folder {}",
                                     Printable(key), Printable(key), Extension, directory),
                         file);
    if (!fs::is_regular_file(status))
        throw AssetError(fmt::format("{}: not a regular file", Printable(file)), file);
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        throw AssetError(fmt::format("{}: cannot read the file: {}", Printable(file), error.message()), file);
    if (size > AssetDatabase::MaxAssetBytes)
        throw AssetError(fmt::format("{}: the file has {} bytes, more than the {} allowed for an asset",
                                     Printable(file), size, AssetDatabase::MaxAssetBytes),
                         file);

    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // Getting fewer bytes than the size found above, for instance because the file shrank in
    // between, also fails here.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw AssetError(fmt::format("{}: cannot read the file", Printable(file)), file);
    return bytes;
}

// Turns each regular .json file below the folder into a key: its path relative to the root,
// without the extension and with '/' between folders. The order is whatever the file system
// yields, so the constructor sorts the result.
std::vector<std::string> ListKeys(const std::string& directory) {
    std::vector<std::string> keys;
    std::error_code error;
    const fs::path root(directory);
    fs::recursive_directory_iterator it(root, error);
    // The iterator reports through the error code, so a failed step ends the loop and becomes an
    // AssetError after it.
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& path = it->path();
        if (path.extension() != Extension || !it->is_regular_file(error))
            continue;
        keys.push_back(path.lexically_relative(root).replace_extension().generic_string());
    }
    if (error)
        throw AssetError(fmt::format("Cannot list the asset folder {}: {}", directory, error.message()),
                         directory);
    return keys;
}

}  // namespace

AssetDatabase::AssetDatabase(std::string directory, std::string bakedDirectory)
    : directory_(std::move(directory)), baked_(std::move(bakedDirectory)) {
    std::error_code error;
    if (!fs::is_directory(directory_, error))
        throw AssetError(
            fmt::format("The asset folder {} does not exist (set ORVANE_ASSETS_DIR to use another)",
                        directory_),
            directory_);
    keys_ = ListKeys(directory_);
    std::sort(keys_.begin(), keys_.end());
    if (!baked_.empty() && fs::is_directory(baked_, error)) {
        // Needs keys_ sorted already, as the search drops baked keys that the designer folder has
        // too. With designer keys a, c and baked keys b, c, bakedKeys_ becomes b and keys_ ends as
        // a, b, c.
        for (std::string& key : ListKeys(baked_))
            if (!std::binary_search(keys_.begin(), keys_.end(), key))
                bakedKeys_.push_back(std::move(key));
        std::sort(bakedKeys_.begin(), bakedKeys_.end());
        // Taken before the insert to mark where the baked part starts. Both parts are sorted, so a
        // single merge restores the order that the binary searches rely on.
        const size_t own = keys_.size();
        keys_.insert(keys_.end(), bakedKeys_.begin(), bakedKeys_.end());
        std::inplace_merge(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(own), keys_.end());
    }
}

AssetDatabase::~AssetDatabase() = default;

std::string AssetDatabase::DefaultDirectory() {
    if (DirectoryOverride())
        return *DirectoryOverride();
    const char* fromEnvironment = std::getenv("ORVANE_ASSETS_DIR");
    // A variable that is set but empty counts as unset.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0')
        return fromEnvironment;
    return ORVANE_DEFAULT_ASSETS_DIR;
}

void AssetDatabase::SetDirectoryOverride(std::optional<std::string> directory) {
    DirectoryOverride() = std::move(directory);
}

std::string AssetDatabase::BakedDirectory() {
    return ORVANE_BAKED_ASSETS_DIR;
}

void AssetDatabase::InitMain(const std::string& directory, const std::string& bakedDirectory) {
    // The new database is complete before it replaces an earlier one, so a throwing constructor
    // leaves the earlier one in place. A successful replacement ends the life of the documents the
    // earlier one held.
    MainSlot() = std::make_unique<AssetDatabase>(directory, bakedDirectory);
}

void AssetDatabase::InitShipped() {
    InitMain(DefaultDirectory(), BakedDirectory());
}

AssetDatabase& AssetDatabase::Main() {
    if (!MainSlot())
        throw std::logic_error("AssetDatabase::Main() used before InitMain()");
    return *MainSlot();
}

bool AssetDatabase::Contains(std::string_view key) const {
    return std::binary_search(keys_.begin(), keys_.end(), key);
}

// Does not check that the asset exists: an unknown key yields a path in the designer folder, and
// ReadAssetFile reports it as missing.
std::string AssetDatabase::FileOf(std::string_view key) const {
    ValidateKey(key, directory_);
    const bool baked = std::binary_search(bakedKeys_.begin(), bakedKeys_.end(), key);
    return (fs::path(baked ? baked_ : directory_) / fmt::format("{}{}", key, Extension)).string();
}

std::string AssetDatabase::PathOf(std::string_view file) const {
    ValidateKey(file, directory_);
    // The name carries its own extension, so none is added, and the disk is consulted on each call
    // rather than the key lists.
    fs::path own = fs::path(directory_) / file;
    std::error_code error;
    if (!baked_.empty() && !fs::exists(own, error)) {
        fs::path baked = fs::path(baked_) / file;
        if (fs::exists(baked, error))
            return baked.string();
    }
    return own.string();
}

AssetNode AssetDatabase::Root(std::string_view key) {
    if (const auto found = loaded_.find(key); found != loaded_.end())
        return found->second->Root();
    const std::string file = FileOf(key);
    const auto bytes = ReadAssetFile(std::string(key), file, directory_);
    auto document = std::make_unique<AssetDocument>(AssetDocument::Parse(bytes, file));
    // The document lives on the heap and stays at one address while more assets are loaded, which
    // the returned node depends on.
    const auto [slot, inserted] = loaded_.emplace(std::string(key), std::move(document));
    return slot->second->Root();
}

bool AssetDatabase::IsLoaded(std::string_view key) const {
    return loaded_.find(key) != loaded_.end();
}

}  // namespace Orvane::Engine
