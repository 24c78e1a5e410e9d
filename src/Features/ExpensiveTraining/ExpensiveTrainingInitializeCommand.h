#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"

namespace Orvane::Features::ExpensiveTraining {

// A start-up command: applies the expensive training upgrades to the player's stats.
struct ExpensiveTrainingInitializeCommand : Core::ICommand {};

// Puts the tier bonuses, then every line's "ADVANCED_GYM" modifier, on the player's stats for the whole
// game; the bonuses count once their tiers are reached.
class ExpensiveTrainingInitializeCommandRunner final
    : public Core::CommandRunnerSubsystem<ExpensiveTrainingInitializeCommand> {
public:
    void Run(ExpensiveTrainingInitializeCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::ExpensiveTraining
