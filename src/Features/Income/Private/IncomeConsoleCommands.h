#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Income {

class LiveIncomeSubsystem;

// "print income": the saved "Money" rate, each production business's output rate and every spawner's
// difficulty with its money rate.
void AddIncomeConsoleCommands(Core::GameContext& ctx, const LiveIncomeSubsystem& owner);
// Only when `owner` is the one that added them.
void RemoveIncomeConsoleCommands(const LiveIncomeSubsystem& owner);

}  // namespace Orvane::Features::Income
