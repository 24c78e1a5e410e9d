/*
 * Loads the icon list and registers pointers to its entries by key hash, then empties that
 * registry again on disposal.
 */
#include "Game/UI/IconsDataProvider.h"

#include "Core/Context/AssetObjects.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Game::UI {

IconsData IconsData::Read(const Engine::AssetNode& node) {
    IconsData icons;
    icons.data = node.List("data", &StatefulUISupport::IconData::Read);
    return icons;
}

void IconsDataProvider::ReadData(const Engine::AssetNode& node) {
    asset = node.String("asset");
}

Engine::Task<void> IconsDataProvider::Provide(Core::GameContext& ctx) {
    StatefulUISupport::IconRegistry& registry = ctx.GetKeyBin<StatefulUISupport::IconData*>();
    data = &Core::AssetObjects::Load<IconsData>(asset);
    // The registry keeps the addresses of elements in `data->data`, so that vector must not grow
    // or shrink while they are registered.
    for (StatefulUISupport::IconData& icon : data->data) {
        const int32_t hash = Core::StringHash(icon.key);
        // Two different keys with the same hash also count as a repeat, and the earlier icon
        // stays.
        if (!Core::Has(registry, hash))
            Core::Add(registry, hash, &icon);
    }
    publications_.Slot<IconsDataProvider>(ctx, this);
    co_return;
}

void IconsDataProvider::Dispose(Core::GameContext& ctx) {
    data = nullptr;
    // This clears the whole bin, not just the icons added by `Provide`.
    Core::Dispose(ctx.GetKeyBin<StatefulUISupport::IconData*>());
    publications_.Withdraw();
}

}  // namespace Orvane::Game::UI
