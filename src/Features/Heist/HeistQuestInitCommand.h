#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Heist {

// A start-up command: sets up the heist quest character.
struct HeistQuestInitCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class HeistQuestInitCommandRunner final : public Core::EmptyCommandRunner<HeistQuestInitCommand> {};

}  // namespace Orvane::Features::Heist
