#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/GunStore/GunStoreInitCommand.h"

namespace Orvane::Features::GunStore {

void RegisterGunStore() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<GunStoreInitCommandRunner>();
}

}  // namespace Orvane::Features::GunStore
