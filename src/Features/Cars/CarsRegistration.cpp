/*
 * Registers the three car command runners and the car movement subsystem in the type registry for
 * subsystems without template arguments.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Cars/Private/CarRunners.h"

namespace Orvane::Features::Cars {

void RegisterCars() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Subsystems::Register<CarCreateCommandRunner>();
    Subsystems::Register<CarEnterCommandRunner>();
    Subsystems::Register<CarExitCommandRunner>();
    Subsystems::Register<CarMovementSubsystem>();
}

}  // namespace Orvane::Features::Cars
