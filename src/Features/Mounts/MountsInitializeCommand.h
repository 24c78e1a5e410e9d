#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Mounts {

// A start-up command: puts an unlocked bike into the world.
struct MountsInitializeCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class MountsInitializeCommandRunner final : public Core::EmptyCommandRunner<MountsInitializeCommand> {};

}  // namespace Orvane::Features::Mounts
