/*
 * Publishes the address of the provider's own config, which ReadData fills beforehand, and
 * withdraws it on disposal.
 */
#include "Features/Mounts/Private/MountConfigProvider.h"

#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::Mounts {

Engine::Task<void> MountConfigProvider::Provide(Core::GameContext& ctx) {
    config.Key = config.view;
    // The slot gets a pointer to a member, so the provider has to outlive the publication.
    publications_.Slot<MountConfig>(ctx, &config);
    co_return;
}

void MountConfigProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

}  // namespace Orvane::Features::Mounts
