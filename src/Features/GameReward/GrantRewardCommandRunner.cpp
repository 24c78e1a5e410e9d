/*
 * Wraps the command's single reward in a pooled list, because applying and showing work on lists.
 */
#include "Features/GameReward/GrantRewardCommandRunner.h"

#include <memory>
#include <utility>

#include "Core/Pools/ListPool.h"
#include "Features/GameReward/RewardsExtensions.h"

namespace Orvane::Features::GameReward {

void GrantRewardCommandRunner::Run(Game::GrantRewardCommand command, Core::GameContext& ctx) {
    std::unique_ptr<RewardList> rewards = Core::ListPool<Reward>::Rent();
    Core::Add(*rewards, std::move(command.reward));
    Apply(*rewards, ctx);
    // Comes last, as the list is handed over and cannot be used here afterwards.
    Show(std::move(rewards), ctx);
}

}  // namespace Orvane::Features::GameReward
