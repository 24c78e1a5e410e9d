#pragma once

#include <string>
#include <string_view>

#include "Core/Context/KeyBin.h"

namespace Orvane::Engine {
class AssetNode;
struct Sprite;
}  // namespace Orvane::Engine

namespace Orvane::StatefulUISupport {

// One entry of the icon registry: the icon key that configs name and the path of its sprite.
struct IconData {
    std::string key;
    std::string sprite;

    std::string_view Key() const { return key; }
    // {"key", "sprite"}: both must be non-empty text.
    static IconData Read(const Engine::AssetNode& node);
};

// The icon registry: the context's key bin of IconData, by the string hash of the key.
using IconRegistry = Core::KeyBin<IconData*>;

// The sprite registered under `key`; null for a key the registry lacks or whose sprite does not load
// (both logged).
const Engine::Sprite* GetIcon(const IconRegistry& registry, std::string_view key);

}  // namespace Orvane::StatefulUISupport
