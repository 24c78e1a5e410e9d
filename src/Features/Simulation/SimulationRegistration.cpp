/*
 * Adds BuildSimulationCacheCommandRunner to the type registry of Core::Subsystem<>; this happens
 * only when RegisterSimulation is called.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Simulation/BuildSimulationCacheCommand.h"

namespace Orvane::Features::Simulation {

void RegisterSimulation() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<BuildSimulationCacheCommandRunner>();
}

}  // namespace Orvane::Features::Simulation
