#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/FreshBusiness/FreshBusinessCommand.h"
#include "Features/FreshBusiness/Private/FreshBusinessProviders.h"

namespace Orvane::Features::FreshBusiness {

void RegisterFreshBusiness() {
    Core::TypeRegistry<Core::DataProvider>::Register<FreshBusinessesProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<FreshBusinessBalanceProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<FreshBusinessCommandRunner>();
}

}  // namespace Orvane::Features::FreshBusiness
