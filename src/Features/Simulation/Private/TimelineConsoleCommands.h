#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Simulation {

class BuildSimulationCacheCommandRunner;

// "print timeline T": the step of the progression timeline that a play time of T minutes picks, its
// "Money" income and every resource's total.
class TimelineConsoleCommands {
public:
    TimelineConsoleCommands() = delete;
    static void Add(const BuildSimulationCacheCommandRunner& owner, Core::GameContext& ctx);
    // Only when `owner` is the one that added them.
    static void Remove(const BuildSimulationCacheCommandRunner& owner);
};

}  // namespace Orvane::Features::Simulation
