#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"

namespace Orvane::Features::Birds {

// Publishes and sets up the location's flocks of birds, if it has any.
struct BirdTriggersInitializeCommand : Core::ICommand {};

// The location has no flocks yet, so there is nothing to set up.
class BirdTriggerInitCommandRunner final : public Core::CommandRunnerSubsystem<BirdTriggersInitializeCommand> {
public:
    void Run(BirdTriggersInitializeCommand, Core::GameContext&) override {}
};

}  // namespace Orvane::Features::Birds
