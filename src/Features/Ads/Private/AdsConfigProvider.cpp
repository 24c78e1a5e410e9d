/*
 * Reads the ads settings from the designer data and lends them to the game. ReadData fills config,
 * and Provide publishes pointers to it and to balance, so the provider must outlive their use.
 * Dispose removes the console commands on the config before it withdraws both.
 */
#include "Features/Ads/Private/AdsConfigProvider.h"

#include "Engine/Assets/AssetJson.h"
#include "Features/Ads/Private/AdsConsoleCommands.h"

namespace Orvane::Features::Ads {

void AdsConfigProvider::ReadData(const Engine::AssetNode& node) {
    config.showingTime = node.OptionalFloat("showingTime").value_or(config.showingTime);
    config.cooldown = node.OptionalFloat("cooldown").value_or(config.cooldown);
    if (config.showingTime <= 0.0f)
        node.Field("showingTime").Fail("must be above 0");
    // At 0 the model would draw a new offer in every frame with an ad loaded.
    if (config.cooldown <= 0.0f)
        node.Field("cooldown").Fail("must be above 0");
    config.adUnit = node.String("adUnit");
    config.sdkKey = node.String("sdkKey");
    // A missing list keeps the default one, while an empty list leaves nothing to offer.
    if (node.Has("possibleRewards")) {
        config.possibleRewards.clear();
        for (const Engine::AssetNode& key : node.Array("possibleRewards").Elements())
            config.possibleRewards.push_back(key.AsString());
    }
}

Engine::Task<void> AdsConfigProvider::Provide(Core::GameContext& ctx) {
    publications_.Slot<AdsConfig>(ctx, &config);
    publications_.Slot<AdsBalance>(ctx, &balance);
    AdsConsoleCommands::Add(config, ctx);
    return Engine::CompletedTask();
}

void AdsConfigProvider::Dispose(Core::GameContext&) {
    AdsConsoleCommands::Remove(config);
    publications_.Withdraw();
}

}  // namespace Orvane::Features::Ads
