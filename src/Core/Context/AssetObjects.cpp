/*
 * Keeps loaded asset objects in the game's runtime slot: a map finds them by base type and key,
 * while a separate list owns them in creation order.
 */
#include "Core/Context/AssetObjects.h"

#include <map>
#include <typeindex>

#include "Engine/Runtime/Runtime.h"

namespace Orvane::Core {

namespace {
using Key = std::pair<std::type_index, std::string>;

}  // namespace

struct AssetObjects::Objects {
    std::map<Key, void*> byKey;
    std::vector<std::unique_ptr<Entry>> entries;
    // Destroys the entries newest first, before the members' own destructors run.
    ~Objects() { ClearEntries(entries); }
};

// The current game's asset objects, which go with its engine state.
AssetObjects::Objects& AssetObjects::TheStore() {
    return Engine::Runtime::Slot<Objects>();
}

std::vector<std::unique_ptr<AssetObjects::Entry>>& AssetObjects::Entries() {
    return TheStore().entries;
}

std::string_view AssetObjects::NameOf(std::string_view key) {
    // "ui/icons/coin" gives "coin"; a key without a slash is returned whole, and one ending in a
    // slash gives an empty name.
    const auto slash = key.find_last_of('/');
    return slash == std::string_view::npos ? key : key.substr(slash + 1);
}

void* AssetObjects::Find(const std::type_info& base, std::string_view key) {
    auto it = TheStore().byKey.find(Key(std::type_index(base), std::string(key)));
    return it == TheStore().byKey.end() ? nullptr : it->second;
}

void AssetObjects::Store(const std::type_info& base, std::string key, void* object,
                         std::unique_ptr<Entry> entry) {
    // A repeated pair replaces the pointer, but the earlier entry stays owned until the store is
    // cleared.
    TheStore().byKey[Key(std::type_index(base), std::move(key))] = object;
    Entries().push_back(std::move(entry));
}

void AssetObjects::Clear() {
    // Emptied first, so a lookup made by a destructor gets null and not a destroyed object.
    TheStore().byKey.clear();
    ClearEntries(Entries());
}

void AssetObjects::ClearEntries(std::vector<std::unique_ptr<Entry>>& entries) {
    // One at a time from the back: a destructor may still look at objects made before it.
    while (!entries.empty()) {
        // Taken off the list before it is destroyed, so its destructor sees only entries still
        // alive.
        std::unique_ptr<Entry> last = std::move(entries.back());
        entries.pop_back();
        last.reset();
    }
}

}  // namespace Orvane::Core
