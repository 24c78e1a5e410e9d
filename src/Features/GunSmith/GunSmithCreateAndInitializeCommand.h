#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::GunSmith {

// A start-up command: binds the gun smith building to its model.
struct GunSmithCreateAndInitializeCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class GunSmithCreateAndInitializeCommandRunner final
    : public Core::EmptyCommandRunner<GunSmithCreateAndInitializeCommand> {};

}  // namespace Orvane::Features::GunSmith
