#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::ExpensiveTraining {

// A start-up command: applies the expensive training upgrades to the player's stats.
struct ExpensiveTrainingInitializeCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class ExpensiveTrainingInitializeCommandRunner final
    : public Core::EmptyCommandRunner<ExpensiveTrainingInitializeCommand> {};

}  // namespace Orvane::Features::ExpensiveTraining
