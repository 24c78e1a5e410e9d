/*
 * Turns the context's timeline into a cache on command and publishes it; the console's timeline
 * print is added at awake and removed at disposal.
 */
#include "Features/Simulation/BuildSimulationCacheCommand.h"

#include "Features/Simulation/Private/TimelineConsoleCommands.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::Simulation {

void BuildSimulationCacheCommandRunner::OnAwake(Core::GameContext& context) {
    CommandRunnerSubsystem::OnAwake(context);
    TimelineConsoleCommands::Add(*this, context);
}

void BuildSimulationCacheCommandRunner::Run(BuildSimulationCacheCommand, Core::GameContext& ctx) {
    auto cache = std::make_unique<SimulationCache>();
    cache->BuildCache(*ctx.Get<SimulationData>());
    built_.push_back(std::move(cache));
    // The vector holds pointers, so its growth never moves a cache that the context already points
    // at.
    publications_.Slot<SimulationCache>(ctx, built_.back().get());
}

void BuildSimulationCacheCommandRunner::Dispose() {
    TimelineConsoleCommands::Remove(*this);
    CommandRunnerSubsystem::Dispose();
    publications_.Withdraw();
}

}  // namespace Orvane::Features::Simulation
