#pragma once

#include "Core/Commands/Command.h"

namespace Orvane::Features::Mounts {

class MountCore;

// Seats the player's character on the bike. From a load the bike stays where it was saved; otherwise it
// comes to where the character stands. Nothing while the player rides already (unless from a load).
struct MountRideCommand : Core::ICommand {
    MountCore* mountCore = nullptr;
    bool fromLoad = false;
};

// Puts the player off the bike, beside it on the walkable ground. Nothing while the player does not ride.
struct DismountCommand : Core::ICommand {
    MountCore* mountCore = nullptr;
};

}  // namespace Orvane::Features::Mounts
