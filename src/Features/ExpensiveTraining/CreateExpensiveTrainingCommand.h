#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"

namespace Orvane::Features::ExpensiveTraining {

// A start-up command: binds the expensive training building to its model.
struct CreateExpensiveTrainingCommand : Core::ICommand {};

// Gives the location's advanced training its building, published in the bin of BuildingCore and in the
// key bin of ExpensiveTrainingCore by the hash of "expensive_trainings". Without a placement there is
// nothing to bind.
class ExpensiveTrainingCoreCreateCommandRunner final
    : public Core::CommandRunnerSubsystem<CreateExpensiveTrainingCommand> {
public:
    void Run(CreateExpensiveTrainingCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    Core::Publications published_;
};

}  // namespace Orvane::Features::ExpensiveTraining
