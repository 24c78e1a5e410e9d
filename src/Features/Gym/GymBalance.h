#pragma once

#include <cstdint>
#include <memory>

#include "Core/Repositories/BaseBalance.h"
#include "Core/Stats/StatType.h"
#include "Features/GameResources/ResourceData.h"

namespace Orvane::Features::Gym {

// The gym's own numbers of a stat by level.
class GymBalance : public Core::BaseBalance {
public:
    virtual double GetValue(int32_t level, Core::StatType statType) const = 0;
    // x·speed / (x·speed + cap) · cap: 0 at x = 0, rising toward cap.
    static float Asymptote(float x, float speed, float cap);
};

class GymNormalBalance final : public GymBalance {
public:
    double GetValue(int32_t level, Core::StatType statType) const override;
};

// The values and prices of the gym upgrades by level.
class GymUpgradeBalance : public Core::BaseBalance {
public:
    // 1.04 raised to 2.89; no formula reads it.
    static constexpr float PowerCost = 1.1200213f;

    virtual double GetValue(int32_t level, Core::StatType statType) const = 0;
    // A pooled list; the caller releases it.
    virtual std::unique_ptr<GameResources::CostList> GetCost(int32_t level, Core::StatType statType) const;
};

// The upgrade balance in use.
class GymCorporateUpgradeBalance final : public GymUpgradeBalance {
public:
    double GetValue(int32_t level, Core::StatType statType) const override;
};

// An alternative that nothing selects: no potion, efficiency or super-success rows.
class GymNormalUpgradeBalance final : public GymUpgradeBalance {
public:
    double GetValue(int32_t level, Core::StatType statType) const override;
};

}  // namespace Orvane::Features::Gym
