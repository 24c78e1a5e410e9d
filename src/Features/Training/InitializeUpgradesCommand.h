#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Training {

// A start-up command: applies the basic training upgrades to the player's stats.
struct InitializeUpgradesCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class InitializeUpgradesSubsystem final : public Core::EmptyCommandRunner<InitializeUpgradesCommand> {};

}  // namespace Orvane::Features::Training
