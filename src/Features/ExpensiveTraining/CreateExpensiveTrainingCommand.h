#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::ExpensiveTraining {

// A start-up command: binds the expensive training building to its model.
struct CreateExpensiveTrainingCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class ExpensiveTrainingCoreCreateCommandRunner final
    : public Core::EmptyCommandRunner<CreateExpensiveTrainingCommand> {};

}  // namespace Orvane::Features::ExpensiveTraining
