#pragma once

#include "Core/Commands/Command.h"

namespace Orvane::Features::Mounts {

// A start-up command: puts an unlocked bike into the world, and the player back on it when the save says
// they rode it.
struct MountsInitializeCommand : Core::ICommand {};

}  // namespace Orvane::Features::Mounts
