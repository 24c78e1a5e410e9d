#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Mansion/MansionTeleportInitCommand.h"

namespace Orvane::Features::Mansion {

void RegisterMansion() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<MansionTeleportInitCommandRunner>();
}

}  // namespace Orvane::Features::Mansion
