#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"

namespace Orvane::Features::Training {

// A start-up command: binds the basic training building to its model.
struct CreateTrainingCommand : Core::ICommand {};

// Gives the location's gym its building, published in the bin of BuildingCore and in the key bin of
// TrainingCore by the hash of its training key. Without a placed gym there is nothing to bind.
class TrainingCreateCommandRunner final : public Core::CommandRunnerSubsystem<CreateTrainingCommand> {
public:
    void Run(CreateTrainingCommand command, Core::GameContext& ctx) override;
    // Takes the building out of its bins again.
    void Dispose() override;

private:
    Core::Publications published_;
};

}  // namespace Orvane::Features::Training
