#pragma once

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Ads/AdsConfig.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Ads {

// Publishes the ads configuration of the feature's designer data, with an empty balance.
class AdsConfigProvider final : public Core::DataProvider {
public:
    AdsConfig config;
    AdsBalance balance;

    // {"showingTime"?, "cooldown"?, "adUnit", "sdkKey", "possibleRewards"?: [currency keys]}
    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::Ads
