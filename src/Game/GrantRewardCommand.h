#pragma once

#include "Core/Commands/Command.h"
#include "Game/IReward.h"

namespace Orvane::Game {

// Grants a reward through the game's reward flow: applied at once, its pop-ups queued to show when the
// fight allows. For callers below the rewards feature; run with Core::ExecuteImmediate.
struct GrantRewardCommand : Core::ICommand {
    Reward reward;
};

}  // namespace Orvane::Game
