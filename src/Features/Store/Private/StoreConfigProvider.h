#pragma once

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Store/StoreConfig.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Store {

// The store's designer data, published as the StoreConfig.
class StoreConfigProvider final : public Core::DataProvider {
public:
    StoreConfig config;

    // {"bucksConfigs", "itemTokensConfig", "companionTokensConfig", "heistTicketsConfig",
    // "labTicketsConfig": [{"Key", "currency", "icon", "value", "byGps", "free", "ads", "freeCooldown",
    // "limit"}], "refreshRate"}: the flags default to false and the numbers to 0; values, cooldowns and
    // limits not negative, a pack not both free and paid by an advertisement, the refresh rate above 0.
    void ReadData(const Engine::AssetNode& node);

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext&) override { publications_.Withdraw(); }

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::Store
