#pragma once

#include <memory>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"
#include "Features/Simulation/SimulationCache.h"

namespace Orvane::Features::Simulation {

// The last start-up command: builds the per-district totals of the progression timeline.
struct BuildSimulationCacheCommand : Core::ICommand {};

// Builds a cache from the context's timeline and publishes it in the context, in place of any cache
// there. A timeline that fails to build publishes nothing.
class BuildSimulationCacheCommandRunner final
    : public Core::CommandRunnerSubsystem<BuildSimulationCacheCommand> {
public:
    // Also adds the console's timeline print.
    void OnAwake(Core::GameContext& context) override;
    void Run(BuildSimulationCacheCommand command, Core::GameContext& ctx) override;
    // Takes the cache out of the context, which may go before the runner does.
    void Dispose() override;

private:
    // Each built cache lives until the runner goes: a reader may still hold an earlier one.
    std::vector<std::unique_ptr<SimulationCache>> built_;
    Core::Publications publications_;  // after the caches: withdrawn before they go
};

}  // namespace Orvane::Features::Simulation
