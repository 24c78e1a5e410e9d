#pragma once

#include <memory>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Context/Subscription.h"
#include "Core/Repositories/IModelRepository.h"
#include "Features/Gym/GymModel.h"
#include "Features/Gym/GymPerks.h"

namespace Orvane::Features::Gym {

// The gym's save node "gym_data" and its model. The game does not register it: the gym stays dormant
// until something does (the tests do, through a harness of their own).
class GymRepository final : public Core::IModelRepository<GymModel> {
public:
    GymData* gymData = nullptr;
    std::unique_ptr<GymModel> model;
    // One per entry of the GymTables in the context, in table order; none without tables.
    std::vector<std::unique_ptr<Perks::GymPerkModel>> perks;
    std::vector<std::unique_ptr<LevelUpPerks::GymLevelUpPerkModel>> levelUpPerks;
    std::vector<std::unique_ptr<Achievements::GymAchievementModel>> achievements;

    Perks::GymPerkModel* Perk(std::string_view key) const;
    LevelUpPerks::GymLevelUpPerkModel* LevelUpPerk(std::string_view key) const;

    void Setup(Core::DataModel& root) override;
    // Needs GymStaticData and a GymBalance in the context; publishes the model, puts it in the bin of
    // GymModel that the per-frame step walks, and builds the perks of the GymTables over their saved levels.
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    // The badge shows while some achievement waits to be collected.
    void ShowAchievements();

    Core::Subscription<double> maxWeightShown_;
    std::vector<Core::Subscription<bool>> claimedShown_;
    Core::Publications publications_;
};

}  // namespace Orvane::Features::Gym
