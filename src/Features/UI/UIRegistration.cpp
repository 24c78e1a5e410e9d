/*
 * Enters the interface's module, subsystems and data providers in the type registries, and the
 * functions that build its windows, rows and bars in the template registry. RegisterUI is the
 * entry point; it adds the shared parts itself and leaves the world bars and the small windows to
 * two helpers. A window goes in together with its presenter type, while a row or a bar goes in as
 * a bare template under its own key.
 */
#include <string>

#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/UI/HpBarView.h"
#include "Features/UI/Private/BindTestWindow.h"
#include "Features/UI/Private/BuildingBars.h"
#include "Features/UI/Private/DummyBarView.h"
#include "Features/UI/Private/WindowConsoleCommands.h"
#include "Features/UI/SmallWindows.h"
#include "Game/UI/IconsDataProvider.h"
#include "Game/UI/PopUpProcesses.h"
#include "Game/UI/StyleProvider.h"
#include "Game/UI/UIModule.h"
#include "Game/UI/WindowRegistry.h"
#include "Game/UI/WindowStaticDataProvider.h"
#include "Game/UI/WindowTemplates.h"
#include "Game/UI/WorldCanvasSubsystem.h"

namespace Orvane::Features::UI {

namespace {
// Each of the six bars needs two entries, a data provider and a template builder, so a new bar has
// to be added to both groups.
void RegisterWorldBars() {
    using Core::TypeRegistry;
    TypeRegistry<Core::DataProvider>::Register<HpBarStaticDataProvider>();
    TypeRegistry<Core::DataProvider>::Register<CurrencyWorldCostStaticDataProvider>();
    TypeRegistry<Core::DataProvider>::Register<DummyBarStaticDataProvider>();
    TypeRegistry<Core::DataProvider>::Register<BusinessBarDataProvider>();
    TypeRegistry<Core::DataProvider>::Register<UnlockBarViewProvider>();
    TypeRegistry<Core::DataProvider>::Register<QuestItemBarProvider>();
    // Of these bars, only the health and dummy bars have a subsystem entered here.
    TypeRegistry<Core::Subsystem<>>::Register<HpBarViewSubsystem>();
    TypeRegistry<Core::Subsystem<>>::Register<DummyBarViewSubsystem>();
    Engine::Templates::RegisterBuiltIn(std::string(HpBarTemplate), &BuildHpBar);
    Engine::Templates::RegisterBuiltIn(std::string(CurrencyWorldCostTemplate), &BuildCurrencyWorldCost);
    Engine::Templates::RegisterBuiltIn(std::string(DummyBarTemplate), &BuildDummyBar);
    Engine::Templates::RegisterBuiltIn(std::string(BusinessBarTemplate), &BuildBusinessBar);
    Engine::Templates::RegisterBuiltIn(std::string(UnlockBarTemplate), &BuildUnlockBar);
    Engine::Templates::RegisterBuiltIn(std::string(QuestItemBarTemplate), &BuildQuestItemBar);
}

// RegisterWindow is given just the builder, since the presenters declared in SmallWindows.h carry
// their own WindowKey and WindowTemplate. Windows made of repeated rows need a second entry for
// the row, under the presenter's ItemKey; a row has no presenter, so it goes straight to the
// templates.
void RegisterSmallWindows() {
    RegisterWindow<RecyclePresenter>(&BuildRecycleWindow);
    Engine::Templates::RegisterBuiltIn(RecyclePresenter::ItemKey, &BuildRecycleItem);
    RegisterWindow<ChancesPresenter>(&BuildChancesWindow);
    Engine::Templates::RegisterBuiltIn(ChancesPresenter::ItemKey, &BuildChancesItem);
    RegisterWindow<WastedPresenter>(&BuildWastedWindow);
    RegisterWindow<CloseScreenPresenter>(&BuildCloseScreenWindow);
    RegisterWindow<ReturnResourcesPresenter>(&BuildReturnResourcesWindow);
    RegisterWindow<TestPresenter>(&BuildBindTestWindow);
    Engine::Templates::RegisterBuiltIn(TestPresenter::ItemKey, &BuildBindTestItem);
}
}  // namespace

void RegisterUI() {
    Core::TypeRegistry<Core::ScriptableModule>::Register<UIModule>();
    // The console commands are handed over as a pair of functions, one to add them and one to
    // remove them.
    UIModule::UseTools({&WindowConsoleCommands::Add, &WindowConsoleCommands::Remove});
    // This subsystem's Run fetches UIModule from the context and calls Open on it, so it depends
    // on the module registered above.
    Core::TypeRegistry<Core::Subsystem<>>::Register<OpenWindowSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<CloseWindowSubsystem>();
    Core::TypeRegistry<Core::DataProvider>::Register<WindowProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<WidgetProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<StyleProvider>();
    // The message pop-up is wanted at once, so one root is made in advance.
    RegisterWindow<MessagePopUpPresenter>(&BuildPopUpWindow, WindowPool{true, 1});
    Core::TypeRegistry<Core::Subsystem<>>::Register<MessagePopUpProcessSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<WorldCanvasSubsystem>();
    RegisterWorldCanvasTemplate();
    Core::TypeRegistry<Core::DataProvider>::Register<IconsDataProvider>();
    RegisterWorldBars();
    RegisterSmallWindows();
}

}  // namespace Orvane::Features::UI
