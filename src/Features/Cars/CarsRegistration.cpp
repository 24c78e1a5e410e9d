#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Cars/CarCommands.h"

namespace Orvane::Features::Cars {

void RegisterCars() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<CarCreateCommandRunner>();
}

}  // namespace Orvane::Features::Cars
