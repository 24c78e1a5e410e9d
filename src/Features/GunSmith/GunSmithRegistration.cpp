#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/GunSmith/GunSmithCreateAndInitializeCommand.h"

namespace Orvane::Features::GunSmith {

void RegisterGunSmith() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<GunSmithCreateAndInitializeCommandRunner>(
        "GunSmithCreateAndInitializeCommandRunner");
}

}  // namespace Orvane::Features::GunSmith
