#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Heist {

// A start-up command: binds the heist building to its model.
struct HeistInitializeCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class HeistInitializeCommandRunner final : public Core::EmptyCommandRunner<HeistInitializeCommand> {};

}  // namespace Orvane::Features::Heist
