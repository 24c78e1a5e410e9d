#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"

namespace Orvane::Features::Business {

// A start-up command: gives each timed business its saved manager back.
struct InitializeBusinessesCommand : Core::ICommand {};

// Re-attaches every saved manager, which recomputes automation from the manager's level. A manager the
// player no longer has is let go, with a logged error, so that the save still loads.
class InitializeBusinessesCommandRunner final : public Core::CommandRunnerSubsystem<InitializeBusinessesCommand> {
public:
    void Run(InitializeBusinessesCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Business
