#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Training {

// A start-up command: binds the basic training building to its model.
struct CreateTrainingCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class TrainingCreateCommandRunner final : public Core::EmptyCommandRunner<CreateTrainingCommand> {};

}  // namespace Orvane::Features::Training
