#pragma once

#include "Core/Commands/Command.h"

namespace Orvane::Core {

// Reads the save file into the save tree; executed at once, once, by the boot.
struct LoadDataCommand : ICommand {};

}  // namespace Orvane::Core
