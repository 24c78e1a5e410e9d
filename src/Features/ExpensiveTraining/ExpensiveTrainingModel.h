#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Context/Var.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Stats/StatModifier.h"
#include "Features/Buildings/IUnlockableBuildingModel.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingBalance.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingDataModel.h"

namespace Orvane::Features::ExpensiveTraining {

// One tiered line: `tieredMaxLevels` holds the maximum level at `requiredTier`, then one per tier above.
struct TieredUpgradeStaticData {
    std::string key;
    std::string icon;
    std::string tieredMaxLevels;
    Core::StatType statType = Core::StatType::Damage;
    Core::StatModType statModType = Core::StatModType::Flat;
    int32_t requiredTier = 1;

    const std::string& Key() const { return key; }
};

struct ExpensiveTrainingConfig {
    std::string key;
    std::vector<TieredUpgradeStaticData>* upgrades = nullptr;
    int32_t maxTier = 5;

    const std::string& Key() const { return key; }
};

// One tiered line over its saved level, with its "ADVANCED_GYM" modifier.
class TieredUpgradeModel final
    : public Core::BaseModel<TieredUpgradeDataModel, TieredUpgradeStaticData, TieredUpgradeBalance> {
public:
    std::vector<int32_t> tieredMaxLevels;
    std::unique_ptr<Core::StatModifier> modifier;

    // Throws std::invalid_argument when the maxima are not a comma-separated list of whole numbers.
    void Init(TieredUpgradeDataModel* data, TieredUpgradeStaticData* staticData,
              TieredUpgradeBalance* balance) override;

    int32_t Lvl() const { return data->lvl->Value(); }
    TierUpgradeArgs Args() const { return {Lvl(), staticData->statType, staticData->statModType}; }
    // The maximum at `tier`, clamped to the first and last entries.
    int32_t GetMaxLevel(int32_t tier) const;
    bool IsUnlocked(int32_t tier) const { return tier >= staticData->requiredTier; }
    bool IsMaxLevel(int32_t tier) const { return Lvl() >= GetMaxLevel(tier); }
    // Rented; the caller releases it.
    std::unique_ptr<GameResources::CostList> GetUpgradeCost(Core::GameContext& ctx, int32_t tier) const;
    // The plain sufficiency test: no store window opens.
    bool CanUpgrade(Core::GameContext& ctx, int32_t tier) const;
    bool TryUpgrade(Core::GameContext& ctx, int32_t tier);
    void Refresh() { modifier->UpdateValue(Lvl()); }
};

// The advanced training: tiers 0 (locked) to 5, seven tiered lines, four tier bonuses.
class ExpensiveTrainingModel final
    : public Core::BaseModel<ExpensiveTrainingDataModel, ExpensiveTrainingConfig, ExpensiveTrainingBalance>,
      public Buildings::IUnlockableBuildingModel {
public:
    std::vector<std::unique_ptr<TieredUpgradeModel>> upgrades;
    // The training window's tab: true basic, false advanced. Not saved.
    Core::Var<bool> SelectedTab;
    // Levels and maxima summed over the lines open at the current tier.
    Core::Var<int32_t> TierUpgradesCount;
    Core::Var<int32_t> MaxTierUpgradesCount;
    // Set to make the open window refresh its header.
    Core::Var<bool> ForceUpdate;
    // Their enabled checks keep them out of their stats below their tiers.
    std::vector<std::unique_ptr<Core::StatModifier>> tierUpgradesModifiers;

    void Init(ExpensiveTrainingDataModel* data, ExpensiveTrainingConfig* config,
              ExpensiveTrainingBalance* balance) override;

    int32_t Tier() const { return data->tier->Value(); }
    bool IsAvailable() const { return data->available->Value(); }
    bool IsUnlocked() const { return data->unlocked->Value(); }
    bool AtMaxTier() const { return Tier() >= staticData->maxTier; }
    std::pair<int32_t, int32_t> GetTierUpgradesCount() const;
    bool AllTierUpgradesUpgraded() const;
    // The price of leaving the current tier (the unlock price at tier 0), rented.
    std::unique_ptr<GameResources::CostList> GetTierCost() const;
    bool CanUpgrade(Core::GameContext& ctx) const;
    // The tier-up; true when the tier rose.
    bool TryUpgrade(Core::GameContext& ctx);
    void RefreshTierUpgrades();
    void Refresh() { ForceUpdate.Value(true); }
    void MakeAvailable();

    bool CanUnlock(Core::GameContext& ctx, bool withBuy) override;
    // Unlike every other building, `withBuy` here says whether to pay at all: false unlocks for free and
    // only the debug unlock-everything command passes it; the unlock bar and the bot pass true.
    void TryUnlock(Core::GameContext& ctx, bool withBuy) override;
    std::unique_ptr<GameResources::CostList> GetUnlockCost() override { return GetTierCost(); }

    // A line by its key, or nullptr.
    TieredUpgradeModel* Line(std::string_view key) const;

private:
    std::unique_ptr<Core::StatModifier> GetStatModifier(int32_t unlockTier, Core::StatType statType,
                                                        Core::StatModType statModType);
};

}  // namespace Orvane::Features::ExpensiveTraining
