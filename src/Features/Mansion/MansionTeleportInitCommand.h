#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Mansion {

// A start-up command: sets up the mansion teleport and its quest entry.
struct MansionTeleportInitCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class MansionTeleportInitCommandRunner final : public Core::EmptyCommandRunner<MansionTeleportInitCommand> {};

}  // namespace Orvane::Features::Mansion
