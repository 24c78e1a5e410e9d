#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Repositories/BaseModel.h"
#include "Core/Stats/StatModifier.h"
#include "Core/Stats/StatType.h"
#include "Features/Buildings/IUnlockableBuildingModel.h"
#include "Features/Training/TrainingBalance.h"
#include "Features/Training/TrainingDataModel.h"

namespace Orvane::Features::Training {

// One upgrade line of the gym. `name` is what analytics receive (the health line is "Heath").
struct UpgradeStaticData {
    Core::StatType statType = Core::StatType::Damage;
    std::string name;
    std::string icon;
    int32_t maxLevel = 0;

    const std::string& Key() const { return name; }
};

// The gym as placed in the location; only the key is read.
struct TrainingConfig {
    std::string key;

    const std::string& Key() const { return key; }
};

// One line over its saved level: its "GYM" flat modifier always holds the value of the saved level.
class UpgradeModel final : public Core::BaseModel<UpgradeDataModel, UpgradeStaticData, TrainingBalance> {
public:
    std::unique_ptr<Core::StatModifier> modifier;

    void Init(UpgradeDataModel* data, UpgradeStaticData* staticData, TrainingBalance* balance) override;

    int32_t Level() const { return data->level->Value(); }
    Core::StatType StatType() const { return staticData->statType; }
    // Rented; the caller releases it.
    std::unique_ptr<GameResources::CostList> GetUpgradeCost(Core::GameContext& ctx) const;
    bool IsMaxLevel() const { return Level() >= staticData->maxLevel; }
    // With `withBuy` a short buyable resource opens its store window.
    bool IsEnoughCurrency(Core::GameContext& ctx, bool withBuy) const;
    bool CanUpgrade(Core::GameContext& ctx, bool withBuy) const;
    // Pays the price of the level held and raises it by one; true when the level rose.
    bool TryUpgrade(Core::GameContext& ctx, bool withBuy);
    void Refresh() { modifier->UpdateValue(Level()); }
};

// The basic training building: the membership and its six upgrade lines.
class TrainingModel final : public Core::BaseModel<TrainingDataModel, TrainingConfig, TrainingBalance>,
                            public Buildings::IUnlockableBuildingModel {
public:
    std::vector<std::unique_ptr<UpgradeModel>> modifiers;

    bool IsUnlocked() const { return data->unlocked->Value(); }
    bool IsAvailable() const { return data->available->Value(); }

    bool CanUnlock(Core::GameContext& ctx, bool withBuy) override;
    // Buys the membership, "Money" 5.
    void TryUnlock(Core::GameContext& ctx, bool withBuy) override;
    std::unique_ptr<GameResources::CostList> GetUnlockCost() override;
    void Unlock() { data->unlocked->Value(true); }

    // The line of a stat, or nullptr.
    UpgradeModel* Line(Core::StatType statType) const;
};

}  // namespace Orvane::Features::Training
