/*
 * Makes the A/B feature available to the rest of the game. The module and the config provider go
 * into the registries of their base types, and the window and its row template are tied to their
 * builders.
 */
#include "Core/Boot/ScriptableModule.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/AB/ABConfig.h"
#include "Features/AB/ABModule.h"
#include "Features/AB/ABPresenter.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::AB {

void RegisterAB() {
    Core::TypeRegistry<Core::ScriptableModule>::Register<ABModule>();
    Core::TypeRegistry<Core::DataProvider>::Register<ABConfigProvider>();
    UI::RegisterWindow<ABPresenter>(&BuildABWindow);
    Engine::Templates::RegisterBuiltIn(ABPresenter::ItemKey, &BuildABItem);
}

}  // namespace Orvane::Features::AB
