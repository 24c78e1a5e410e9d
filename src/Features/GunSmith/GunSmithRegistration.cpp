/*
 * Registers the gun smith's parts by type: two subsystems, the balance provider, the window with
 * its builder and the road map cell. The cell template goes under GunSmithPresenter::ItemKey, the
 * key the window's builder gives its container, so the two have to stay the same.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/GunSmith/GunSmithCreateAndInitializeCommand.h"
#include "Features/GunSmith/GunSmithTimerSystem.h"
#include "Features/GunSmith/Private/GunSmithBalanceProvider.h"
#include "Features/GunSmith/Private/GunSmithPresenter.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::GunSmith {

void RegisterGunSmith() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<GunSmithCreateAndInitializeCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<GunSmithTimerSystem>();
    Core::TypeRegistry<Core::DataProvider>::Register<GunSmithBalanceProvider>();
    UI::RegisterWindow<GunSmithPresenter>(&BuildGunSmithWindow);
    Engine::Templates::RegisterBuiltIn(GunSmithPresenter::ItemKey, &BuildGunSmithRoadMapItem);
}

}  // namespace Orvane::Features::GunSmith
