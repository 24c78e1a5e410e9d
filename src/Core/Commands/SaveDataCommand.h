#pragma once

#include "Core/Commands/Command.h"

namespace Orvane::Core {

// Asks for an asynchronous save of the game now.
struct SaveDataCommand : ICommand {};

}  // namespace Orvane::Core
