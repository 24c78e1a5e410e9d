#pragma once

#include <cstdint>
#include <memory>

#include "Core/Repositories/BaseBalance.h"
#include "Core/Stats/StatModType.h"
#include "Core/Stats/StatType.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/Items/GeometricSeries.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::ExpensiveTraining {

// A tiered upgrade line at a level.
struct TierUpgradeArgs {
    int32_t lvl = 0;
    Core::StatType statType = Core::StatType::Damage;
    // Plays no part in the formulas.
    Core::StatModType statModType = Core::StatModType::Base;
};

// The balance of a tiered upgrade line.
class TieredUpgradeBalance : public Core::BaseBalance {
public:
    virtual double GetValueUpgrade(const TierUpgradeArgs& args) const = 0;
    // Rented from Core::ListPool<ResourceData>; the caller releases it.
    virtual std::unique_ptr<GameResources::CostList> GetUpgradeCosts(Core::GameContext& ctx,
                                                                     const TierUpgradeArgs& args,
                                                                     int32_t tier) const = 0;
};

// The advanced training's numbers: line values grow between reference item damages band by band, line
// prices follow geometric curves whose totals are slices of the money earned between districts.
class ExpensiveTrainingBalance : public Core::BaseBalance {
public:
    // Behind GetUpgradeCosts.
    mutable Items::FindQMemo findQ;

    // The price of leaving `tier` 0 to 4, rented from Core::ListPool<ResourceData>; the caller releases
    // it. Throws std::out_of_range ("tier") at the top tier 5 and outside.
    static std::unique_ptr<GameResources::CostList> GetTierUpCost(int32_t tier);
    // The bonus a tier gives: 0.1 for the drop multiplier, 7 for evasion, attack speed and sequential
    // shots, else 0.
    static double GetTierUpUpgradeValue(Core::StatType statType, int32_t lvl, int32_t tier);
    // A line's value at its level; 0 at level 0, for a stat without a line and past a line's last band.
    static double GetUpgradeValue(const TierUpgradeArgs& args);
    // What the line's level costs at `tier` in "Money": "Money" 1 at a tier the line is closed at,
    // "Money" 0 for a stat without a line. Reads the context's district totals on every call; a tier whose
    // slice of money is too small for a curve of positive prices costs its first price at every level.
    double GetUpgradePrice(Core::GameContext& ctx, const TierUpgradeArgs& args, int32_t tier) const;
    // The same as one entry, rented from Core::ListPool<ResourceData>; the caller releases it.
    std::unique_ptr<GameResources::CostList> GetUpgradeCosts(Core::GameContext& ctx,
                                                             const TierUpgradeArgs& args, int32_t tier) const;
};

// One line's balance, over the published one.
class ExpensiveTrainingUpgradeBalance final : public TieredUpgradeBalance {
public:
    explicit ExpensiveTrainingUpgradeBalance(const ExpensiveTrainingBalance& balance) : balance(&balance) {}

    const ExpensiveTrainingBalance* balance;

    double GetValueUpgrade(const TierUpgradeArgs& args) const override {
        return ExpensiveTrainingBalance::GetUpgradeValue(args);
    }
    std::unique_ptr<GameResources::CostList> GetUpgradeCosts(Core::GameContext& ctx,
                                                             const TierUpgradeArgs& args,
                                                             int32_t tier) const override {
        return balance->GetUpgradeCosts(ctx, args, tier);
    }
};

}  // namespace Orvane::Features::ExpensiveTraining
