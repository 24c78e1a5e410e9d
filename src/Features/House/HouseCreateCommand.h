#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::House {

// A start-up command: links the house's healing area to the player.
struct HouseCreateCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class HouseCreateCommandRunner final : public Core::EmptyCommandRunner<HouseCreateCommand> {};

}  // namespace Orvane::Features::House
