/*
 * Turns a modification's level and rarity into damage, a level cap and an upgrade price. Damage
 * follows a power curve and prices a geometric one, whose ratio is solved on the first price asked
 * for and then shared by all balances. The key is ignored, so kinds differ only in what the model
 * builds on top.
 */
#include "Features/WeaponMods/WeaponModBalance.h"

#include <cmath>

#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Features/Items/GeometricSeries.h"

namespace Orvane::Features::WeaponMods {

namespace {

constexpr int32_t MaxLevels[] = {10, 20, 40, 60, 100, 150, 200};

// The ratio of the 200-level price series from 25 whose sum is the 40-step curve's. It depends on no
// input, so it is solved once.
double UpgradeRatio() {
    static const double q = [] {
        double sum = 0.0;
        for (int32_t i = 1; i <= 40; ++i)
            sum += std::pow(static_cast<double>(static_cast<float>(i) / 40.0f), 1.305) * 125000.0;
        return Items::FindQ(sum, 25.0, 200, 1e-7, 100);
    }();
    return q;
}

}  // namespace

double WeaponModBalance::GetDamage(std::string_view, int32_t, int32_t level) const {
    // Level 50 gives a share of 0.25, and 0.25 to the power 1.5 is 0.125, so 375 before rounding.
    const float share = static_cast<float>(level) / 200.0f;
    return Core::FloatExtension::CircleNumber(std::pow(static_cast<double>(share), 1.5) * 3000.0);
}

int32_t WeaponModBalance::GetMaxLevel(int32_t rarity) {
    // The rarity arrives as a plain integer, so it is checked before it indexes the table: 2 gives
    // 40, while -1 or 7 gives 0 and makes IsMaxLevel true from level 1.
    if (rarity < 0 || rarity >= static_cast<int32_t>(std::size(MaxLevels)))
        return 0;
    return MaxLevels[rarity];
}

double WeaponModBalance::UpgradeAmount(int32_t level) {
    // The exponent is the level itself, so leaving level 1 already costs 25 times the ratio, not
    // 25.
    return Core::FloatExtension::CircleNumber(std::pow(UpgradeRatio(), level) * 25.0);
}

std::unique_ptr<GameResources::CostList> WeaponModBalance::GetUpgradeCost(int32_t level, int32_t) const {
    std::unique_ptr<GameResources::CostList> cost = Core::ListPool<GameResources::ResourceData>::Rent();
    Core::Add(*cost, GameResources::ResourceData("HeistToken", UpgradeAmount(level)));
    return cost;
}

}  // namespace Orvane::Features::WeaponMods
