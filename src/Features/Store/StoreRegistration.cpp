/*
 * Enters the store's types and builder functions into the registries for data providers,
 * subsystems, windows and templates. Nothing of the store is built here; the calls only hand over
 * types and function pointers.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Store/Private/StoreConfigProvider.h"
#include "Features/Store/Private/StorePresenter.h"
#include "Features/Store/StoreBuyPresenters.h"
#include "Features/Store/StoreListener.h"
#include "Features/Store/StoreSubsystem.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Store {

void RegisterStore() {
    Core::TypeRegistry<Core::DataProvider>::Register<StoreConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<StoreSubsystem>();
    UI::RegisterWindow<StorePresenter>(&BuildStoreWindow);
    // These three are parts rather than windows: they are filed under keys held by StorePresenter,
    // so a look-up has to use the same constants.
    Engine::Templates::RegisterBuiltIn(StorePresenter::CounterKey, &BuildStoreCounter);
    Engine::Templates::RegisterBuiltIn(StorePresenter::SectionKey, &BuildStoreSection);
    Engine::Templates::RegisterBuiltIn(StorePresenter::TileKey, &BuildStorePackTile);
    UI::RegisterWindow<StoreCrystalBuyPresenter>(&BuildCrystalBuyWindow);
    UI::RegisterWindow<StoreResourceBuyPresenter>(&BuildResourceBuyWindow);
    // Goes into the same registry as StoreConfigProvider, as a DataProvider, and is entered after
    // it.
    Core::TypeRegistry<Core::DataProvider>::Register<StoreListener>();
}

}  // namespace Orvane::Features::Store
