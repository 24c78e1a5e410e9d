#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"

namespace Orvane::Features::Cars {

// Sets up the cars of the location.
struct CarCreateCommand : Core::ICommand {};

// The location places no cars yet, so there is nothing to set up; the start-up queues the command all
// the same, and the cars join here when the city has them.
class CarCreateCommandRunner final : public Core::CommandRunnerSubsystem<CarCreateCommand> {
public:
    void Run(CarCreateCommand, Core::GameContext&) override {}
};

}  // namespace Orvane::Features::Cars
