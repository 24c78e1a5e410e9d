#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Companions/CompanionCommands.h"
#include "Features/Companions/CompanionProviders.h"

namespace Orvane::Features::Companions {

void RegisterCompanions() {
    Core::TypeRegistry<Core::DataProvider>::Register<CompanionStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<CompanionSlotConfigsProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<CompanionBalanceProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<AssemblyCompanionSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<DestroyCompanionSubsystem>();
}

}  // namespace Orvane::Features::Companions
