#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::EliteTraining {

// A start-up command: binds the elite training building and applies its upgrades.
struct ELiteTrainingCreateCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class EliteTrainingCreateCommandRunner final : public Core::EmptyCommandRunner<ELiteTrainingCreateCommand> {};

}  // namespace Orvane::Features::EliteTraining
