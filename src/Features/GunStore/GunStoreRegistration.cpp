/*
 * Makes the gun store known to the game through one call, RegisterGunStore. The provider and the
 * two subsystems go into type registries by base class, while the window and its cell template are
 * registered with the functions that build them.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/GunStore/GunStoreInitCommand.h"
#include "Features/GunStore/GunStoreModel.h"
#include "Features/GunStore/Private/GunStorePresenter.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::GunStore {

void RegisterGunStore() {
    Core::TypeRegistry<Core::DataProvider>::Register<GunStoreProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<GunStoreInitCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<GunStoreProcessSubsystem>();
    UI::RegisterWindow<GunStorePresenter>(&BuildGunStoreWindow);
    Engine::Templates::RegisterBuiltIn(GunStorePresenter::CellKey, &BuildGunStoreItem);
}

}  // namespace Orvane::Features::GunStore
