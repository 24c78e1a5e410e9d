/*
 * Enters the business feature in the game's registries: its config provider, its three subsystems,
 * its two windows and the templates of the items those windows list. Windows and templates are
 * registered with the address of the function that builds them.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Business/BusinessModel.h"
#include "Features/Business/BusinessProcessSubsystem.h"
#include "Features/Business/CreateBusinessesCommand.h"
#include "Features/Business/InitializeBusinessesCommand.h"
#include "Features/Business/Private/BusinessPresenters.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Business {

void RegisterBusiness() {
    Core::TypeRegistry<Core::DataProvider>::Register<BusinessConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<BusinessesCreateSubsystem>();
    // This runner walks the models that BusinessesCreateSubsystem creates, so its command has work
    // to do only after the create command has run.
    Core::TypeRegistry<Core::Subsystem<>>::Register<InitializeBusinessesCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<BusinessProcessSubsystem>();
    UI::RegisterWindow<BusinessPresenter>(&BuildBusinessWindow);
    UI::RegisterWindow<BusinessSelectManagerPresenter>(&BuildSelectManagerWindow);
    // Uses the presenter's own key constant, so a change of that key reaches this registration
    // too.
    Engine::Templates::RegisterBuiltIn(BusinessPresenter::ResourceItemKey, &BuildBusinessResource);
    Engine::Templates::RegisterBuiltIn(BusinessSelectManagerPresenter::CompanionItemKey, &BuildManagerItem);
}

}  // namespace Orvane::Features::Business
