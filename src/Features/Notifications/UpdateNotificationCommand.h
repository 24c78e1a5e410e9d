#pragma once

#include <cstdint>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"

namespace Orvane::Features::Notifications {

// Asks the badge of one kind (by its key) to be worked out again.
struct UpdateNotificationCommand : Core::ICommand {
    int32_t key = 0;
};

// The badge of the command's key runs its Update in this runner's frame step. Only created badges are
// asked for: a key without one is an error naming the key.
class UpdateNotificationCommandRunner final : public Core::CommandRunnerSubsystem<UpdateNotificationCommand> {
public:
    void Run(UpdateNotificationCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Notifications
