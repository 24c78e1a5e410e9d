#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"

namespace Orvane::Features::Training {

// A start-up command: applies the basic training upgrades to the player's stats.
struct InitializeUpgradesCommand : Core::ICommand {};

// Puts every gym line's "GYM" modifier on the player's stat of its kind, for the whole game: purchases
// only change the modifiers' values.
class InitializeUpgradesSubsystem final : public Core::CommandRunnerSubsystem<InitializeUpgradesCommand> {
public:
    void Run(InitializeUpgradesCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Training
