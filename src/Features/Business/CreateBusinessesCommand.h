#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Business {

// A start-up command: binds the timed businesses of the location to their models.
struct CreateBusinessesCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class BusinessesCreateSubsystem final : public Core::EmptyCommandRunner<CreateBusinessesCommand> {};

}  // namespace Orvane::Features::Business
