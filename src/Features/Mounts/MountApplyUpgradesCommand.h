#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"

namespace Orvane::Features::Mounts {

// A start-up command: applies the bike upgrades to the stats they target.
struct MountApplyUpgradesCommand : Core::ICommand {};

// Puts every upgrade's modifier once on its target's stat (the bike's, the player's, or that of every
// production business), then the tier bonuses; later purchases only re-evaluate them.
class MountApplyUpgradesCommandRunner final : public Core::CommandRunnerSubsystem<MountApplyUpgradesCommand> {
public:
    void Run(MountApplyUpgradesCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Mounts
