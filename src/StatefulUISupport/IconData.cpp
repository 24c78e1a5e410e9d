/*
 * Builds icon entries from asset nodes and leads from an icon key, through the registry, to a
 * loaded sprite.
 */
#include "StatefulUISupport/IconData.h"

#include <string>

#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Log.h"
#include "Engine/Rendering/SpriteResources.h"

namespace Orvane::StatefulUISupport {

IconData IconData::Read(const Engine::AssetNode& node) {
    IconData data;
    data.key = node.String("key");
    data.sprite = node.String("sprite");
    if (data.key.empty())
        node.Field("key").Fail("an icon needs a key");
    if (data.sprite.empty())
        node.Field("sprite").Fail("an icon needs a sprite");
    return data;
}

const Engine::Sprite* GetIcon(const IconRegistry& registry, std::string_view key) {
    IconData* icon = nullptr;
    // The lookup goes by the hash of the key, and an entry stored as null counts as a missing one.
    // The key in the log is therefore the caller's text here, while the load failure below can
    // name the entry's own key and path.
    if (!Core::TryGet(registry, Core::StringHash(key), icon) || icon == nullptr) {
        Engine::Log::Error(std::string("No icon is registered under the key ") + std::string(key));
        return nullptr;
    }
    const Engine::Sprite* sprite = nullptr;
    if (!Engine::SpriteResources::TryLoadSprite(icon->sprite, sprite)) {
        Engine::Log::Error("Can't load the sprite " + icon->sprite + " of the icon " + icon->key);
        return nullptr;
    }
    return sprite;
}

}  // namespace Orvane::StatefulUISupport
