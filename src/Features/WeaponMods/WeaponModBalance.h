#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Core/Repositories/BaseBalance.h"
#include "Features/GameResources/ResourceData.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::WeaponMods {

// The formulas of weapon modifications. A designer asset with no numbers of its own: every value
// follows from the level and the rarity.
class WeaponModBalance : public Core::BaseBalance {
public:
    // The asset has no fields yet; anything in it is ignored.
    void ReadData(const Engine::AssetNode&) {}

    // The flat damage of a level, rounded: 3000 at level 200. The key and rarity do not change it.
    double GetDamage(std::string_view staticDataKey, int32_t rarityValue, int32_t level) const;
    // The percent a rarity multiplies its stat by.
    static double GetMultVal(int32_t rarity) { return rarity * 5.0 + 5.0; }
    // 0 for a rarity outside Common..Immortal: such a modification never rises.
    static int32_t GetMaxLevel(int32_t rarity);
    // The "HeistToken" price of rising from `level`; rented from Core::ListPool, the caller releases it.
    // The rarity does not change it.
    std::unique_ptr<GameResources::CostList> GetUpgradeCost(int32_t level, int32_t rarity) const;
    // Its amount alone.
    static double UpgradeAmount(int32_t level);
};

}  // namespace Orvane::Features::WeaponMods
