#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Workshop {

// A start-up command: binds the workshop building to its model.
struct WorkshopInitializeCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class WorkshopInitializeCommandRunner final : public Core::EmptyCommandRunner<WorkshopInitializeCommand> {};

}  // namespace Orvane::Features::Workshop
