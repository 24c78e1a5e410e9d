#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Business/BusinessModel.h"
#include "Features/Business/BusinessProcessSubsystem.h"
#include "Features/Business/CreateBusinessesCommand.h"
#include "Features/Business/InitializeBusinessesCommand.h"

namespace Orvane::Features::Business {

void RegisterBusiness() {
    Core::TypeRegistry<Core::DataProvider>::Register<BusinessConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<BusinessesCreateSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<InitializeBusinessesCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<BusinessProcessSubsystem>();
}

}  // namespace Orvane::Features::Business
