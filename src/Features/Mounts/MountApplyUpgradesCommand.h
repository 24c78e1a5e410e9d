#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Mounts {

// A start-up command: applies the bike upgrades to the stats they target.
struct MountApplyUpgradesCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class MountApplyUpgradesCommandRunner final : public Core::EmptyCommandRunner<MountApplyUpgradesCommand> {};

}  // namespace Orvane::Features::Mounts
