#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"

namespace Orvane::Features::House {

// A start-up command: links the house's healing area to the player.
struct HouseCreateCommand : Core::ICommand {};

// Gives the location's healing area its trigger and the player it heals. The house building itself stays
// unbound, so its core never joins the buildings.
class HouseCreateCommandRunner final : public Core::CommandRunnerSubsystem<HouseCreateCommand> {
public:
    void Run(HouseCreateCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::House
