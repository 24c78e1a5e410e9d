#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/FreshBusiness/FreshBusinessCommand.h"

namespace Orvane::Features::FreshBusiness {

void RegisterFreshBusiness() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<FreshBusinessCommandRunner>();
}

}  // namespace Orvane::Features::FreshBusiness
