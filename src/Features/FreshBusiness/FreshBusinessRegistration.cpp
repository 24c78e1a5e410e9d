/*
 * Registers the feature's data providers, its subsystems, its window and the templates its
 * interface is made from, so that each can later be created by type or key.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/FreshBusiness/FreshBusinessBar.h"
#include "Features/FreshBusiness/FreshBusinessCommand.h"
#include "Features/FreshBusiness/FreshBusinessPresenter.h"
#include "Features/FreshBusiness/FreshBusinessSubsystem.h"
#include "Features/FreshBusiness/Private/FreshBusinessProviders.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::FreshBusiness {

void RegisterFreshBusiness() {
    Core::TypeRegistry<Core::DataProvider>::Register<FreshBusinessesProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<FreshBusinessBalanceProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<FreshBusinessCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<FreshBusinessSubsystem>();
    Core::TypeRegistry<Core::DataProvider>::Register<FreshBusinessBarProvider>();
    Engine::Templates::RegisterBuiltIn(std::string(FreshBusinessBarTemplate), &BuildFreshBusinessBar);
    // The window's root comes from this builder; the rows and presets inside it have templates of
    // their own, registered next.
    UI::RegisterWindow<FreshBusinessPresenter>(&BuildFreshBusinessWindow);
    // Uses the same key constants that the window builder gives its containers, so container and
    // item template cannot drift apart.
    Engine::Templates::RegisterBuiltIn(FreshBusinessPresenter::PresetItemKey, &BuildWeightPresetItem);
    Engine::Templates::RegisterBuiltIn(FreshBusinessPresenter::UpgradeItemKey, &BuildUpgradeItem);
}

}  // namespace Orvane::Features::FreshBusiness
