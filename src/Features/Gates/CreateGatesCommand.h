#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Gates {

// A start-up command: binds the district gates of the location to their models.
struct CreateGatesCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class CreateGatesCommandRunner final : public Core::EmptyCommandRunner<CreateGatesCommand> {};

}  // namespace Orvane::Features::Gates
