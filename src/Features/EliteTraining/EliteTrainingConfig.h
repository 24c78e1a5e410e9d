#pragma once

#include <string>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Stats/StatModType.h"
#include "Core/Stats/StatType.h"

namespace Orvane::Features::EliteTraining {

// One upgrade of the coffee shop: the stat it raises and the business resource that pays it.
struct EliteTrainingUpgradeConfig {
    // Also its save entry, its modifier's name and its analytics key.
    std::string key;
    // The phrase of its title: `key` in upper case.
    std::string name;
    std::string currency;
    Core::StatType statType = Core::StatType::Damage;
    std::string icon;
    std::string businessIcon;
    Core::StatModType statModType = Core::StatModType::PercentMult;

    const std::string& Key() const { return key; }
};

struct EliteTrainingConfig {
    std::string key = "elite_training";
    // The 90 upgrades, twenty groups by paying resource in the businesses' order.
    std::vector<EliteTrainingUpgradeConfig> upgradeConfigs;
    // The HUD action's icon; none.
    std::string iconKey;

    const std::string& Key() const { return key; }
};

// The shop's table, built in code.
EliteTrainingConfig BuildEliteTrainingConfig();

// Publishes the table before the shop's repository starts.
class EliteTrainingConfigProvider final : public Core::DataProvider {
public:
    EliteTrainingConfig config;

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::EliteTraining
