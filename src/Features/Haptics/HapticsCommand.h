#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"

namespace Orvane::Features::Haptics {

// Queued for every shot and melee strike of the player.
struct HapticsCommand : Core::ICommand {};

// One short pulse per command, only while the player's vibration switch is on.
class HapticsCommandRunner final : public Core::CommandRunnerSubsystem<HapticsCommand> {
public:
    void Run(HapticsCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Haptics
