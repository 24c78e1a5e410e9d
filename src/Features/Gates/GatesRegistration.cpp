#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Gates/CreateGatesCommand.h"

namespace Orvane::Features::Gates {

void RegisterGates() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<CreateGatesCommandRunner>();
}

}  // namespace Orvane::Features::Gates
