#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Mounts {

// A start-up command: sets up the bike garage building.
struct MountGarageInitCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class MountGarageInitCommandRunner final : public Core::EmptyCommandRunner<MountGarageInitCommand> {};

}  // namespace Orvane::Features::Mounts
