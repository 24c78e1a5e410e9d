/*
 * Registers the birds' command runner and their subsystem in the shared subsystem registry, the
 * runner first, when RegisterBirds is called.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Birds/Private/BirdRunners.h"

namespace Orvane::Features::Birds {

void RegisterBirds() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Subsystems::Register<BirdTriggerInitCommandRunner>();
    Subsystems::Register<BirdTriggerSubsystem>();
}

}  // namespace Orvane::Features::Birds
