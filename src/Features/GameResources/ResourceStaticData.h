#pragma once

#include <string>
#include <string_view>

#include "Core/Providers/StaticData.h"
#include "Core/Providers/StaticDataProvider.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::GameResources {

// Designer data of one currency or resource.
class ResourceStaticData final : public Core::StaticData<> {
public:
    std::string key;
    // Sprite key of the resource's picture.
    std::string icon;
    // A shortfall of this resource may be bought in the store.
    bool withBuy = false;
    // Sprite name inside rich text; empty means `icon`.
    std::string textIcon;

    std::string_view Key() const override { return key; }
    const std::string& TextIcon() const { return textIcon.empty() ? icon : textIcon; }

    // {"key", "icon", "withBuy"?, "textIcon"?}; key and icon must not be empty.
    static ResourceStaticData Read(const Engine::AssetNode& node);
};

// Publishes the resources in the key bin of ResourceStaticData in list order; that order is the order
// of the player's resources everywhere. Designer data: {"data": [resource, ...]}.
class ResourceStaticDataProvider final : public Core::StaticDataProvider<ResourceStaticData> {};

}  // namespace Orvane::Features::GameResources
