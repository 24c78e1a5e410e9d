#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Laboratory {

// A start-up command: applies the laboratory upgrades to the stats they target.
struct LabApplyUpgradesCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class LabApplyUpgradesCommandRunner final : public Core::EmptyCommandRunner<LabApplyUpgradesCommand> {};

}  // namespace Orvane::Features::Laboratory
