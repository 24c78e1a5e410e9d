#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/House/HouseCreateCommand.h"
#include "Features/House/HouseRepository.h"

namespace Orvane::Features::House {

void RegisterHouse() {
    Core::TypeRegistry<Core::DataProvider>::Register<HouseConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<HouseCreateCommandRunner>();
}

}  // namespace Orvane::Features::House
