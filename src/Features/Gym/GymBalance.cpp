/*
 * Computes gym stat values from a level with closed formulas and keeps no state. The plain gym
 * balance has one table of mostly linear rows, while both upgrade balances try SharedRow first and
 * fall back to their own switch for the rest. A stat with no row gives 0. Upgrade rows are
 * calculated in single precision and widened to double only on return.
 */
#include "Features/Gym/GymBalance.h"

#include <cmath>

#include "Core/Pools/ListPool.h"

namespace Orvane::Features::Gym {

using Core::StatType;

// With x 10, speed 5 and cap 50 the scaled value is 50, and 50 / 100 · 50 gives 25, half the cap.
// A cap of 0 would divide zero by zero at x = 0.
float GymBalance::Asymptote(float x, float speed, float cap) {
    const float scaled = x * speed;
    return scaled / (scaled + cap) * cap;
}

double GymNormalBalance::GetValue(int32_t level, StatType statType) const {
    // A common factor that grows by a tenth per level: 1 at level 0 and 2 at level 10, so Energy
    // goes from 100 to 200.
    const double x = 0.1 * level + 1.0;
    switch (statType) {
        case StatType::Strength:
            return 0.5 * level;
        case StatType::Energy:
            return 100.0 * x;
        case StatType::EnergyRegen:
            return 20.0 * x;
        case StatType::Stamina:
            return 1000.0 * x;
        case StatType::StaminaRegen:
            return 5.0 * x;
        case StatType::PointsMultiplier:
            return 1.0;
        default:
            return 0.0;
    }
}

// One fixed price for every level and stat; both parameters are ignored.
std::unique_ptr<GameResources::CostList> GymUpgradeBalance::GetCost(int32_t, StatType) const {
    auto cost = Core::ListPool<GameResources::ResourceData>::Rent();
    Core::Add(*cost, GameResources::ResourceData("Hard", 9'999'999'999.0));
    return cost;
}

namespace {

// The upgrade balances' common rows, single precision; false for a row they do not share.
bool SharedRow(float level, StatType statType, float& value) {
    // Compound growth of 4% per level: 1 at level 0, about 2.19 at level 20.
    const float grow = std::pow(1.04f, level);
    switch (statType) {
        case StatType::Strength:
            value = level;
            return true;
        case StatType::Energy:
            value = grow * (GymBalance::Asymptote(level, 0.1f, 2.5f) + 1.0f) * 60.0f;
            return true;
        case StatType::EnergyRegen:
            value = grow + 0.1f * level;
            return true;
        case StatType::StaminaRegen:
            value = 0.02f * level + 0.2f * grow;
            return true;
        case StatType::SafetyQuality:
            // Starts at 50, reaches 75 at level 10 and approaches 100.
            value = GymBalance::Asymptote(level, 5.0f, 50.0f) + 50.0f;
            return true;
        default:
            return false;
    }
}

// At level 0 this is exactly the scale. The bracket rises from 1 toward 1.3, so at high levels the
// power term dominates.
float Stamina(float level, float scale) {
    return std::pow(1.04f, level) * (GymBalance::Asymptote(level, 0.02f, 0.3f) + 1.0f) * scale +
           20.0f * level;
}

}  // namespace

double GymCorporateUpgradeBalance::GetValue(int32_t level, StatType statType) const {
    const auto l = static_cast<float>(level);
    float value = 0.0f;
    if (SharedRow(l, statType, value))
        return value;
    // The extra term stops growing at level 1, giving 1.0, 1.2 and 1.3 for levels 0, 1 and 2. It
    // is worked out ahead of the switch because two rows use it.
    const float range = 1.0f + 0.1f * l + (level < 2 ? 0.1f * l : 0.1f);
    switch (statType) {
        case StatType::Stamina:
            return Stamina(l, 1200.0f);
        case StatType::PointsMultiplier:
            // The bonus term stops growing at level 2: 1.10, 1.20 and 1.26 for levels 1, 2 and 3.
            return 1.0f + 0.06f * l + (level < 3 ? 0.04f * l : 0.08f);
        case StatType::SafetyRange:
            return range;
        case StatType::StaminaPotion:
        case StatType::EnergyPotion:
        case StatType::BarEfficiency:
            return l + 1.0f;
        case StatType::StaminaPotionCapacity:
            return 50.0f * l + 250.0f;
        case StatType::EnergyPotionCapacity:
            return 10.0f * l + 50.0f;
        case StatType::SuperSuccessEnergyConsumption:
            // A wider range lowers the consumption: 85 at level 0, about 65.4 at level 2.
            return 85.0f / range;
        case StatType::SuperSuccessRange:
            return GymBalance::Asymptote(l, 4.0f, 80.0f) + 20.0f;
        default:
            return 0.0;
    }
}

double GymNormalUpgradeBalance::GetValue(int32_t level, StatType statType) const {
    const auto l = static_cast<float>(level);
    float value = 0.0f;
    if (SharedRow(l, statType, value))
        return value;
    switch (statType) {
        case StatType::Stamina:
            return Stamina(l, 1500.0f);
        case StatType::PointsMultiplier:
            return 1.0f + 0.1f * l + (level < 3 ? 0.05f * l : 0.1f);
        case StatType::SafetyRange:
            // Nearly all of the gain comes with the first level: 1.0, 1.5 and 1.6 for levels 0, 1
            // and 2.
            return 1.0f + 0.1f * l + (level < 2 ? 0.4f * l : 0.4f);
        default:
            return 0.0;
    }
}

}  // namespace Orvane::Features::Gym
