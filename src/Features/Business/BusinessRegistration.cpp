#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Business/CreateBusinessesCommand.h"
#include "Features/Business/InitializeBusinessesCommand.h"

namespace Orvane::Features::Business {

void RegisterBusiness() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<BusinessesCreateSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<InitializeBusinessesCommandRunner>();
}

}  // namespace Orvane::Features::Business
