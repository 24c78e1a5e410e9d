#pragma once

#include <cstdint>

#include "Core/Commands/Command.h"

namespace Orvane::Features::Notifications {

// Asks the badge of one kind (by its key) to be worked out again.
struct UpdateNotificationCommand : Core::ICommand {
    int32_t key = 0;
};

}  // namespace Orvane::Features::Notifications
