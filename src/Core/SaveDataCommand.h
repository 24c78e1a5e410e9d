#pragma once

#include "Core/Command.h"

namespace Orvane::Core {

// Asks for an asynchronous save of the game now.
struct SaveDataCommand : ICommand {};

}  // namespace Orvane::Core
