#pragma once

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Mounts/MountModel.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Mounts {

// Publishes the bike's config before the bike's repository starts.
class MountConfigProvider final : public Core::DataProvider {
public:
    MountConfig config;

    // {"config": the bike config, as MountConfig::Read takes it}.
    void ReadData(const Engine::AssetNode& node) { config = MountConfig::Read(node.Object("config")); }
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::Mounts
