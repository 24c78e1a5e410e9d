/*
 * Declares the subsystem that runs grant commands; Run takes the command by value, so its reward
 * can be moved out.
 */
#pragma once

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Game/GrantRewardCommand.h"

namespace Orvane::Features::GameReward {

class GrantRewardCommandRunner final : public Core::CommandRunnerSubsystem<Game::GrantRewardCommand> {
public:
    void Run(Game::GrantRewardCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::GameReward
