/*
 * Enters the drops' spawner, lifetime timer and pick-up runner in the subsystem type registry; all
 * three work on the same WorldDropView objects.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/WorldDrops/WorldDropView.h"

namespace Orvane::Features::WorldDrops {

void RegisterWorldDrops() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<WorldDropSpawnSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<WorldDropTimerSystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<WorldDropInteractProcessRunner>();
}

}  // namespace Orvane::Features::WorldDrops
