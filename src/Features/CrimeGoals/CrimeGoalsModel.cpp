/*
 * Builds the tree of crime-goal models over the config and the save, matching the two by index.
 * The root's Init makes the groups, and each group's Init makes its goals. The config they walk is
 * filled and published in the context by the provider.
 */
#include "Features/CrimeGoals/CrimeGoalsModel.h"

#include "Core/Context/GameContext.h"

namespace Orvane::Features::CrimeGoals {

namespace {
constexpr int32_t Groups = 3;
constexpr int32_t GoalsPerGroup = 7;
}  // namespace

void CrimeDistrictGoalsModel::Init(CrimeDistrictGoalsData* data, CrimeDistrictGoalsConfig* config,
                                   Core::BaseBalance* balance) {
    BaseModel::Init(data, config, balance);
    // The config sets the count: seven goals use indices 0 to 6, whatever the save already holds.
    for (std::size_t i = 0; i < config->goals.size(); ++i) {
        auto& goal = goalModels.emplace_back(std::make_unique<CrimeDistrictGoalModel>());
        goal->Init(&data->goalList->GetOrCreate(static_cast<int32_t>(i)), &config->goals[i], balance);
    }
}

void CrimeGoalsModel::Init(CrimeGoalsData* data, CrimeGoalsConfig* config, Core::BaseBalance* balance) {
    BaseModel::Init(data, config, balance);
    // Models are appended without clearing, so a second Init would double the groups.
    for (std::size_t i = 0; i < config->districtGoals.size(); ++i) {
        auto& group = districtGoalModels.emplace_back(std::make_unique<CrimeDistrictGoalsModel>());
        group->Init(&data->goalsData->GetOrCreate(static_cast<int32_t>(i)), &config->districtGoals[i],
                    balance);
    }
}

Engine::Task<void> CrimeGoalsConfigProvider::Provide(Core::GameContext& ctx) {
    // Sized before publishing, because Init hands out pointers into these vectors and a later
    // resize would leave them dangling.
    config_.districtGoals.assign(Groups, CrimeDistrictGoalsConfig{});
    for (CrimeDistrictGoalsConfig& group : config_.districtGoals)
        group.goals.assign(GoalsPerGroup, CrimeDistrictGoalConfig{});
    ctx.Set<CrimeGoalsConfig>(&config_);
    co_return;
}

void CrimeGoalsConfigProvider::Dispose(Core::GameContext& ctx) {
    ctx.Unset<CrimeGoalsConfig>(&config_);
}

}  // namespace Orvane::Features::CrimeGoals
