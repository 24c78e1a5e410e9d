#pragma once

#include "Core/Commands/CommandRunnerSubsystem.h"

namespace Orvane::Core {

// The runner of a start-up command whose feature has nothing in the world to set up yet: it takes the
// command off the queue, so the start-up goes through every command, and does nothing else.
template <class TC>
class EmptyCommandRunner : public CommandRunnerSubsystem<TC> {
public:
    void Run(TC, GameContext&) override {}
};

}  // namespace Orvane::Core
