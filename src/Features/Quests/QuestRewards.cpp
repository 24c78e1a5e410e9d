/*
 * Builds the first quest's three rewards in a fixed order, gate first; each call makes a fresh
 * list that belongs to the caller.
 */
#include "Features/Quests/QuestRewards.h"

#include "Features/ExpensiveTraining/ExpensiveTrainingReward.h"

namespace Orvane::Features::Quests {

std::vector<GameReward::Reward> Quest1Reward() {
    Gates::GatesReward gate;
    gate.key = "Gates_0";
    std::vector<GameReward::Reward> rewards;
    rewards.emplace_back(gate);
    rewards.emplace_back(Training::TrainingReward{});
    rewards.emplace_back(ExpensiveTraining::ExpensiveTrainingReward{});
    return rewards;
}

}  // namespace Orvane::Features::Quests
