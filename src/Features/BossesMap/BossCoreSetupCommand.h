#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::BossesMap {

// A start-up command: sets up the boss characters of the location.
struct BossCoreSetupCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class BossCoreSetupCommandRunner final : public Core::EmptyCommandRunner<BossCoreSetupCommand> {};

}  // namespace Orvane::Features::BossesMap
