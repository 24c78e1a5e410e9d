#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/GunSmith/GunSmithBalanceProvider.h"
#include "Features/GunSmith/GunSmithCreateAndInitializeCommand.h"

namespace Orvane::Features::GunSmith {

void RegisterGunSmith() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<GunSmithCreateAndInitializeCommandRunner>();
    Core::TypeRegistry<Core::DataProvider>::Register<GunSmithBalanceProvider>();
}

}  // namespace Orvane::Features::GunSmith
