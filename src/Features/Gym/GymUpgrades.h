#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Core/Stats/StatModType.h"
#include "Core/Stats/StatModifier.h"
#include "Core/Stats/StatType.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/Gym/GymData.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Gym {

class GymUpgradeBalance;

// One of the designers' gym upgrades: bought with currency, it raises a gym stat or, with `playerStat`
// set, the player's stat of that type by the value of `statType`'s row.
struct GymUpgrade {
    std::string key;
    std::string label;
    Core::StatType statType = Core::StatType::Energy;
    Core::StatModType modType = Core::StatModType::Flat;
    std::string icon;
    bool toPlayer = false;
    Core::StatType playerStat = Core::StatType::Damage;

    static GymUpgrade Read(const Engine::AssetNode& node);
};

class GymUpgradeModel {
public:
    GymUpgradeModel(GymUpgradeData& data, const GymUpgrade& config, const GymUpgradeBalance& balance);
    GymUpgradeModel(const GymUpgradeModel&) = delete;
    GymUpgradeModel& operator=(const GymUpgradeModel&) = delete;

    int32_t Level() const { return data->level->Value(); }
    std::unique_ptr<GameResources::CostList> GetCost() const;
    bool CanUpgrade(Core::GameContext& ctx) const;
    // One level when the resources cover its price, which is then spent; otherwise nothing.
    void Upgrade(Core::GameContext& ctx);

    GymUpgradeData* data = nullptr;
    const GymUpgrade* staticData = nullptr;
    const GymUpgradeBalance* balance = nullptr;
    std::unique_ptr<Core::StatModifier> modifier;
};

// The saved upgrade levels, "gym_upgrades_data", and one model per upgrade of the designers' list in
// the context (`std::vector<GymUpgrade>`). Starts after the gym repository and the player's, whose stats
// the upgrades feed; not registered by the game.
class GymUpgradeRepository final : public Core::IModelRepository<GymUpgradeModel> {
public:
    Core::DicDataModel<GymUpgradeData>* upgradesData = nullptr;
    std::vector<std::unique_ptr<GymUpgradeModel>> models;

    void Setup(Core::DataModel& root) override;
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    // Where each model's modifier went, to take it off again.
    std::vector<Core::Stat*> targets_;
    Core::Publications publications_;
};

// The shipped upgrade list, "upgrades" of the asset "Gym/Gym".
std::vector<GymUpgrade> ShippedGymUpgrades();

}  // namespace Orvane::Features::Gym
