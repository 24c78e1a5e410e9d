#pragma once

#include "Core/Commands/ProcessRunnerSubsystem.h"
#include "Game/UI/RewardProcesses.h"

namespace Orvane::Features::GameReward {

// The reward pop-ups' turns in the process queue: each one ends only when its window has gone, so two
// never show at once.

// Waits for the fight to calm down (unless forced), then shows the reward until the player closes it;
// nothing while the economy bot plays.
class RewardProcessSubsystem final : public Core::ProcessRunnerSubsystem<Game::UI::RewardProcess> {
public:
    // Seconds of game time since the character was last hit before a reward may interrupt.
    static constexpr double QuietSeconds = 3.0;

    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, Game::UI::RewardProcess process,
                           Engine::CancellationTokenSource& cts) override;
};

// The same wait, then the list until the player closes it.
class RewardsProcessSubsystem final : public Core::ProcessRunnerSubsystem<Game::UI::RewardsProcess> {
public:
    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, Game::UI::RewardsProcess process,
                           Engine::CancellationTokenSource& cts) override;
};

// The same wait for the fight, then the merge animation until its window closes itself.
class MergeRewardProcessSubsystem final : public Core::ProcessRunnerSubsystem<Game::UI::MergeRewardProcess> {
public:
    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, Game::UI::MergeRewardProcess process,
                           Engine::CancellationTokenSource& cts) override;
};

// Opens the ability pop-up and ends at once.
class ItemAbilityPopUpProcessSubsystem final
    : public Core::ProcessRunnerSubsystem<Game::UI::ItemAbilityPopUpProcess> {
public:
    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, Game::UI::ItemAbilityPopUpProcess process,
                           Engine::CancellationTokenSource& cts) override;
};

}  // namespace Orvane::Features::GameReward
