#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Repositories/BaseModel.h"
#include "Core/Stats/StatModifier.h"
#include "Features/Buildings/IUnlockableBuildingModel.h"
#include "Features/EliteTraining/EliteTrainingBalance.h"
#include "Features/EliteTraining/EliteTrainingConfig.h"
#include "Features/EliteTraining/EliteTrainingData.h"

namespace Orvane::Features::EliteTraining {

// One upgrade of the coffee shop over its saved level. Its modifier follows the level from Init on; it
// acts on the player once the shop is wired into the city.
class EliteTrainingUpgradeModel final
    : public Core::BaseModel<EliteTrainingUpgradeData, const EliteTrainingUpgradeConfig,
                             EliteTrainingBalance> {
public:
    std::unique_ptr<Core::StatModifier> modifier;

    void Init(EliteTrainingUpgradeData* data, const EliteTrainingUpgradeConfig* staticData,
              EliteTrainingBalance* balance) override;

    int32_t Level() const { return data->level->Value(); }
    // The price of the next level, rented from Core::ListPool<ResourceData>; the caller releases it.
    std::unique_ptr<GameResources::CostList> GetUpgradeCost() const;
    // A saved level above the top counts as the top.
    bool IsMaxLevel() const { return Level() >= balance->maxLevel; }
    // Below the top and paid for by what the player holds; never offers a purchase.
    bool CanUpgrade(Core::GameContext& ctx) const;
    // Raises the level by one and pays its price, when it can; tells analytics. Whether it bought.
    bool TryUpgrade(Core::GameContext& ctx);
    void Refresh();
};

// The coffee shop: opened once for 5 "Wood", then sells its upgrades in business resources.
class EliteTrainingModel final
    : public Core::BaseModel<EliteTrainingData, EliteTrainingConfig, EliteTrainingBalance>,
      public Buildings::IUnlockableBuildingModel {
public:
    // In table order: entry i belongs to upgrade config i.
    std::vector<std::unique_ptr<EliteTrainingUpgradeModel>> upgradeModels;

    // Marks the shop available (no handler hears it) and gives every upgrade its save entry.
    void Init(EliteTrainingData* data, EliteTrainingConfig* staticData,
              EliteTrainingBalance* balance) override;
    // With `withBuy`, a short resource the store sells opens its buy window and the answer is false.
    bool CanUnlock(Core::GameContext& ctx, bool withBuy) override;
    void TryUnlock(Core::GameContext& ctx, bool withBuy) override;
    std::unique_ptr<GameResources::CostList> GetUnlockCost() override {
        return EliteTrainingBalance::GetUnlockCost();
    }

    bool IsUnlocked() const { return data->unlocked->Value(); }
    // nullptr for a key of no upgrade.
    EliteTrainingUpgradeModel* Find(std::string_view key) const;
};

}  // namespace Orvane::Features::EliteTraining
