#pragma once

#include <memory>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Features/ItemDrop/ItemsDropConfig.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::ItemDrop {

// The designer's drop sources, published in the key bin of ItemsDropConfig in their order.
class ItemDropConfigProvider final : public Core::DataProvider {
public:
    std::vector<std::unique_ptr<ItemsDropConfig>> configs;

    // {"configs": [{"key", "itemCap", "district", "refreshRate", "dropConfig": {"kind": "Resource",
    // "resourceData": {"key", "value"}} or {"kind": "WorldItem"}, "byTime", "forBoss", "items", "cooldown",
    // "type": "Linear" or "InExpo", "chance", "isUnlockedByDefault", "unlockEvent", "value"}, ...]}: keys
    // unique and not empty, a timed source with a positive cooldown.
    void ReadData(const Engine::AssetNode& node);
    static std::unique_ptr<ItemsDropConfig> ReadConfig(const Engine::AssetNode& node);

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext&) override { publications_.Withdraw(); }

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::ItemDrop
