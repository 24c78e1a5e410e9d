#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Laboratory {

// A start-up command: binds the laboratory building to its model.
struct LaboratoryInitializeCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class LaboratoryInitializeCommandRunner final : public Core::EmptyCommandRunner<LaboratoryInitializeCommand> {
};

}  // namespace Orvane::Features::Laboratory
