#pragma once

#include "Core/Commands/Command.h"

namespace Orvane::Features::Cars {

class CarCore;

// Sets up the cars of the location.
struct CarCreateCommand : Core::ICommand {};

// The player gets into the car: the character leaves the world and the camera follows the car.
struct CarEnterCommand : Core::ICommand {
    CarCore* carCore = nullptr;
};

// The player gets out of the car: the character is assembled again.
struct CarExitCommand : Core::ICommand {
    CarCore* carCore = nullptr;
};

}  // namespace Orvane::Features::Cars
