#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Business {

// A start-up command: gives each timed business its saved companion back.
struct InitializeBusinessesCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class InitializeBusinessesCommandRunner final : public Core::EmptyCommandRunner<InitializeBusinessesCommand> {
};

}  // namespace Orvane::Features::Business
