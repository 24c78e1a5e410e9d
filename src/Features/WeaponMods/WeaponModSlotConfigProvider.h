#pragma once

#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Features/WeaponMods/WeaponModBalance.h"
#include "Features/WeaponMods/WeaponModConfig.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::WeaponMods {

// Publishes the weapon modification balance in the context and adds the four slot configs and the
// twelve modification configs to their bins, keyed by the hash of their keys.
class WeaponModSlotConfigProvider final : public Core::DataProvider {
public:
    WeaponModSlotConfigProvider();
    ~WeaponModSlotConfigProvider() override;

    // The designer-set balance asset.
    WeaponModBalance balance;

    // {"balance": {}}
    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    std::vector<WeaponModSlotConfig> slots_;
    std::vector<WeaponModConfig> mods_;
    Core::Publications publications_;  // last: withdrawn before what it points to goes
};

}  // namespace Orvane::Features::WeaponMods
