#include "Core/Context/AssetObjects.h"

#include <map>
#include <typeindex>

namespace Orvane::Core {

namespace {
using Key = std::pair<std::type_index, std::string>;

std::map<Key, void*>& ByKey() {
    static std::map<Key, void*> byKey;
    return byKey;
}
}  // namespace

std::vector<std::unique_ptr<AssetObjects::Entry>>& AssetObjects::Entries() {
    static std::vector<std::unique_ptr<Entry>> entries;
    return entries;
}

std::string_view AssetObjects::NameOf(std::string_view key) {
    const auto slash = key.find_last_of('/');
    return slash == std::string_view::npos ? key : key.substr(slash + 1);
}

void* AssetObjects::Find(const std::type_info& base, std::string_view key) {
    auto it = ByKey().find(Key(std::type_index(base), std::string(key)));
    return it == ByKey().end() ? nullptr : it->second;
}

void AssetObjects::Store(const std::type_info& base, std::string key, void* object,
                         std::unique_ptr<Entry> entry) {
    ByKey()[Key(std::type_index(base), std::move(key))] = object;
    Entries().push_back(std::move(entry));
}

void AssetObjects::Clear() {
    ByKey().clear();
    auto& entries = Entries();
    // One at a time from the back: a destructor may still look at objects made before it.
    while (!entries.empty()) {
        std::unique_ptr<Entry> last = std::move(entries.back());
        entries.pop_back();
        last.reset();
    }
}

}  // namespace Orvane::Core
