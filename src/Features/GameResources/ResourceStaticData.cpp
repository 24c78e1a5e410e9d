/*
 * Turns one designer node into a resource record: a missing key or icon is reported on the field
 * that should hold it, while the two optional fields fall back to plain defaults.
 */
#include "Features/GameResources/ResourceStaticData.h"

#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::GameResources {

ResourceStaticData ResourceStaticData::Read(const Engine::AssetNode& node) {
    ResourceStaticData data;
    data.key = node.String("key");
    if (data.key.empty())
        node.Field("key").Fail("must not be empty");
    data.icon = node.String("icon");
    if (data.icon.empty())
        node.Field("icon").Fail("must not be empty");
    data.withBuy = node.OptionalBool("withBuy").value_or(false);
    data.textIcon = node.OptionalString("textIcon").value_or("");
    return data;
}

}  // namespace Orvane::Features::GameResources
