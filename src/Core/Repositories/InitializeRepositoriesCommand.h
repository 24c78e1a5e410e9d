#pragma once

#include "Core/Command.h"

namespace Orvane::Core {

// Executed at once by the initializer once the subsystems have started.
struct InitializeRepositoriesCommand : ICommand {};

}  // namespace Orvane::Core
