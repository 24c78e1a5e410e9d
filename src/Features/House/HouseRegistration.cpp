#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/House/HouseCreateCommand.h"

namespace Orvane::Features::House {

void RegisterHouse() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<HouseCreateCommandRunner>();
}

}  // namespace Orvane::Features::House
