/*
 * Ties the bike feature into the registries the game starts from: two data providers, three
 * command runners, the window with its row template, and an addition to the "Bike" object
 * template. The builders are passed as functions, not called here.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Features/Mounts/MountApplyUpgradesCommand.h"
#include "Features/Mounts/MountGarageInitCommand.h"
#include "Features/Mounts/MountsInitializeCommand.h"
#include "Features/Mounts/Private/MountConfigProvider.h"
#include "Features/Mounts/Private/MountCore.h"
#include "Features/Mounts/Private/MountPresenter.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Mounts {

void RegisterMounts() {
    Core::TypeRegistry<Core::DataProvider>::Register<MountCoreProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<MountConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<MountsInitializeCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<MountApplyUpgradesCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<MountGarageInitCommandRunner>();
    UI::RegisterWindow<MountPresenter>(&BuildMountWindow);
    // The window's upgrade list names its rows by this same constant, so the key and the builder
    // stay paired through it.
    Engine::Templates::RegisterBuiltIn(MountPresenter::UpgradeItemKey, &BuildMountUpgrade);
    // The bike's look and ride parts join its template with the bike's own features.
    Engine::Templates::RegisterBuiltIn("Bike", [](Engine::GameObject& root) {
        auto* bike = root.AddComponent<MountCore>();
        // This is the transform MountCore would fall back to while `tr` is null.
        bike->tr = &root.transform();
    });
}

}  // namespace Orvane::Features::Mounts
