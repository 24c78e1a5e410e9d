/*
 * Loads sprites, atlases and the text sheet table from the asset database and keeps them in a slot
 * of the current runtime. Find does the cached lookup and lets errors through; LoadResource wraps
 * it with logging and a slow-load warning, and the public functions combine these for paths that
 * may name a sprite or an entry of an atlas. Errors while loading end as log lines and a nullptr,
 * not as exceptions to the caller.
 */
#include "Engine/Rendering/SpriteResources.h"

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Text/CompositeFormat.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Engine::SpriteResources {
namespace {

using Sheets = std::map<std::string, std::vector<std::string>, std::less<>>;

// What the current game has loaded, by path.
struct Loaded {
    // Held by unique_ptr, so a resource keeps its address for as long as its cache entry lives.
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> atlases;
    // Unset means not read yet; an empty table means read, but absent or unusable.
    std::optional<Sheets> sheets;  // read on first use
};

// "UI/Icons/Lock" becomes "Sprites/UI/Icons/Lock".
std::string KeyOf(std::string_view path) {
    std::string key(Folder);
    key += path;
    return key;
}

enum class Kind { Sprite, Atlas, Sheets };
constexpr EnumName<Kind> kKinds[] = {
    {"sprite", Kind::Sprite}, {"atlas", Kind::Atlas}, {"sheets", Kind::Sheets}};

// The asset's object when it is of `kind`, else nullptr; throws AssetError for a bad asset.
template <class T>
T* Find(std::map<std::string, std::unique_ptr<T>, std::less<>>& cache, std::string_view path, Kind kind) {
    // The cache is keyed by the caller's path without the folder prefix. A miss or a bad asset
    // adds nothing to it, so the next call looks in the database again.
    if (const auto found = cache.find(path); found != cache.end())
        return found->second.get();
    AssetDatabase& assets = AssetDatabase::Main();
    const std::string key = KeyOf(path);
    assets.FileOf(key);  // refuses a path that could leave the asset folder
    if (!assets.Contains(key))
        return nullptr;
    const AssetNode root = assets.Root(key);
    // A sprite asked for as an atlas, or the reverse, counts as not found rather than as an error;
    // FindSprite relies on this to try one kind after the other.
    if (root.Enum("kind", kKinds) != kind)
        return nullptr;
    std::unique_ptr<T> made;
    if constexpr (std::is_same_v<T, Sprite>)
        made = std::make_unique<Sprite>(Sprite::Read(root, std::string(path), root.String("texture")));
    else
        made = std::make_unique<SpriteAtlas>(SpriteAtlas::Read(root, std::string(path)));
    // Stored only after reading succeeded, since Read throws before this line for a bad asset.
    return cache.emplace(std::string(path), std::move(made)).first->second.get();
}

// Separates two failures: a missing asset, logged only when the caller does not accept nullptr,
// and a broken one, logged whatever `nullable` says. The time check covers lookups that found
// nothing too, but is skipped when reading throws.
template <class T>
const T* LoadResource(std::map<std::string, std::unique_ptr<T>, std::less<>>& cache, std::string_view path,
                      Kind kind, bool nullable) {
    const auto start = std::chrono::steady_clock::now();
    try {
        const T* resource = Find(cache, path, kind);
        if (resource == nullptr && !nullable)
            Log::Error("Can't load resource: " + Printable(path));
        ShowLoadingWarning(path, start, SingleLoadTimeoutWarning);
        return resource;
    } catch (const std::exception& error) {
        Log::Error("FAILURE! Can't load resource: " + Printable(path));
        Log::Error(error.what());  // what a designer needs to mend the asset
        return nullptr;
    }
}

// Reads the table once per runtime. A failure is remembered as an empty table, so it is logged a
// single time and not retried at each tag.
const Sheets& TextSheetsOf(Loaded& loaded) {
    if (loaded.sheets)
        return *loaded.sheets;
    // Filled in before reading starts, so the early return and the catch below both leave the
    // table marked as read.
    Sheets& sheets = loaded.sheets.emplace();
    try {
        AssetDatabase& assets = AssetDatabase::Main();
        const std::string key = KeyOf(TextSheets);
        if (!assets.Contains(key))
            return sheets;
        const AssetNode root = assets.Root(key);
        if (root.Enum("kind", kKinds) != Kind::Sheets)
            root.Field("kind").Fail("the text sprites are a sheets asset");
        for (const auto& [name, list] : root.Object("sheets").Members()) {
            std::vector<std::string>& paths = sheets[name];
            for (const AssetNode& path : list.Elements())
                paths.push_back(path.AsString());
        }
    } catch (const std::exception& error) {
        // Drops sheets read before the error, so a half-read table is never used.
        sheets.clear();
        Log::Error("FAILURE! Can't load resource: " + Printable(TextSheets));
        Log::Error(error.what());
    }
    return sheets;
}

}  // namespace

const Sprite* LoadSprite(std::string_view path, bool nullable) {
    return LoadResource(Runtime::Slot<Loaded>().sprites, path, Kind::Sprite, nullable);
}

const SpriteAtlas* LoadAtlas(std::string_view path, bool nullable) {
    return LoadResource(Runtime::Slot<Loaded>().atlases, path, Kind::Atlas, nullable);
}

// For "UI/Currency/Gold" it first wants the asset "Sprites/UI/Currency/Gold", then the entry
// "Gold" of the atlas "UI/Currency". The first try is silent when missing; the second logs when
// there is no such atlas.
bool TryLoadSprite(std::string_view path, const Sprite*& sprite) {
    sprite = LoadSprite(path, true);
    if (sprite == nullptr)
        sprite = LoadAtlasSprite(path);
    return sprite != nullptr;
}

const Sprite* LoadAtlasSprite(std::string_view path) {
    try {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string_view::npos)
            throw std::invalid_argument("the path names no atlas: it has no '/'");
        const std::string_view atlasPath = path.substr(0, slash);
        // Calls Find instead of LoadAtlas so that the reason for a failure reaches the catch below
        // and is logged with the full sprite path.
        const SpriteAtlas* atlas = Find(Runtime::Slot<Loaded>().atlases, atlasPath, Kind::Atlas);
        if (atlas == nullptr)
            throw std::invalid_argument("there is no sprite atlas " + Printable(atlasPath));
        return atlas->GetSprite(path.substr(slash + 1));
    } catch (const std::exception& error) {
        Log::Error(FormatText("FAILURE! Can't load resource: '{0}' {1}", Printable(path), error.what()));
        return nullptr;
    }
}

// Differs from TryLoadSprite in staying silent when the path has no slash or names no atlas.
const Sprite* FindSprite(std::string_view path) {
    if (const Sprite* sprite = LoadSprite(path, true))
        return sprite;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return nullptr;
    const SpriteAtlas* atlas = LoadAtlas(path.substr(0, slash), true);
    return atlas != nullptr ? atlas->GetSprite(path.substr(slash + 1)) : nullptr;
}

const Sprite* FindTextSprite(std::string_view name, int index) {
    const Sheets& sheets = TextSheetsOf(Runtime::Slot<Loaded>());
    if (const auto sheet = sheets.find(name); sheet != sheets.end()) {
        // A sheet of this name settles the matter: an index outside it gives nullptr without
        // trying an atlas of the same name. With two paths listed, 0 and 1 are valid.
        if (index < 0 || static_cast<std::size_t>(index) >= sheet->second.size())
            return nullptr;
        return FindSprite(sheet->second[static_cast<std::size_t>(index)]);
    }
    if (name.empty())
        return nullptr;
    const SpriteAtlas* atlas = LoadAtlas(name, true);
    return atlas != nullptr ? atlas->SpriteAt(index) : nullptr;
}

// Sorted because the sheets sit in an ordered map.
std::vector<std::string> TextSheetNames() {
    std::vector<std::string> names;
    for (const auto& [name, paths] : TextSheetsOf(Runtime::Slot<Loaded>()))
        names.push_back(name);
    return names;
}

bool HasPicture(const Sprite& sprite) {
    if (sprite.texture.empty())
        return false;
    try {
        std::error_code error;
        // The overload with an error code reports a missing or unreadable file as false instead of
        // throwing.
        return std::filesystem::is_regular_file(AssetDatabase::Main().PathOf(sprite.texture), error);
    } catch (const std::exception&) {
        return false;  // a texture path that would leave the asset folders
    }
}

// Uses the steady clock, so a change of the system time cannot fake a slow load. Exactly the
// timeout does not warn yet.
void ShowLoadingWarning(std::string_view path, std::chrono::steady_clock::time_point start,
                        double timeoutSeconds) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (elapsed.count() > timeoutSeconds)
        Log::Warning("Loading the object " + Printable(path) + " takes too long time.");
}

}  // namespace Orvane::Engine::SpriteResources
