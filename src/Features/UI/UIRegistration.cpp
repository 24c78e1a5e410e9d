#include <string>

#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/UI/BindTestWindow.h"
#include "Features/UI/BuildingBars.h"
#include "Features/UI/DummyBarView.h"
#include "Features/UI/HUDAction.h"
#include "Features/UI/HUDPresenter.h"
#include "Features/UI/HpBarView.h"
#include "Features/UI/IconsDataProvider.h"
#include "Features/UI/MergePopUpPresenters.h"
#include "Features/UI/PopUpProcessSubsystems.h"
#include "Features/UI/PresenterStaticDataProvider.h"
#include "Features/UI/RewardPresenters.h"
#include "Features/UI/SmallWindows.h"
#include "Features/UI/StyleProvider.h"
#include "Features/UI/UIModule.h"
#include "Features/UI/WindowStaticDataProvider.h"
#include "Features/UI/WindowTemplates.h"
#include "Features/UI/WorldCanvasSubsystem.h"

namespace Orvane::Features::UI {

namespace {
void RegisterWorldBars() {
    using Core::TypeRegistry;
    TypeRegistry<Core::DataProvider>::Register<HpBarStaticDataProvider>();
    TypeRegistry<Core::DataProvider>::Register<CurrencyWorldCostStaticDataProvider>();
    TypeRegistry<Core::DataProvider>::Register<DummyBarStaticDataProvider>();
    TypeRegistry<Core::DataProvider>::Register<BusinessBarDataProvider>();
    TypeRegistry<Core::DataProvider>::Register<UnlockBarViewProvider>();
    TypeRegistry<Core::DataProvider>::Register<QuestItemBarProvider>();
    TypeRegistry<Core::Subsystem<>>::Register<HpBarViewSubsystem>();
    TypeRegistry<Core::Subsystem<>>::Register<DummyBarViewSubsystem>();
    Engine::Templates::RegisterBuiltIn(std::string(HpBarTemplate), &BuildHpBar);
    Engine::Templates::RegisterBuiltIn(std::string(CurrencyWorldCostTemplate), &BuildCurrencyWorldCost);
    Engine::Templates::RegisterBuiltIn(std::string(DummyBarTemplate), &BuildDummyBar);
    Engine::Templates::RegisterBuiltIn(std::string(BusinessBarTemplate), &BuildBusinessBar);
    Engine::Templates::RegisterBuiltIn(std::string(UnlockBarTemplate), &BuildUnlockBar);
    Engine::Templates::RegisterBuiltIn(std::string(QuestItemBarTemplate), &BuildQuestItemBar);
}

void RegisterSmallWindows() {
    Core::TypeRegistry<BasePresenter>::Register<RecyclePresenter>();
    Core::TypeRegistry<BasePresenter>::Register<ChancesPresenter>();
    Core::TypeRegistry<BasePresenter>::Register<WastedPresenter>();
    Engine::Templates::RegisterBuiltIn(RecyclePresenter::WindowTemplate, &BuildRecycleWindow);
    Engine::Templates::RegisterBuiltIn(RecyclePresenter::ItemKey, &BuildRecycleItem);
    Engine::Templates::RegisterBuiltIn(ChancesPresenter::WindowTemplate, &BuildChancesWindow);
    Engine::Templates::RegisterBuiltIn(ChancesPresenter::ItemKey, &BuildChancesItem);
    Engine::Templates::RegisterBuiltIn(WastedPresenter::WindowTemplate, &BuildWastedWindow);
    Core::TypeRegistry<BasePresenter>::Register<CloseScreenPresenter>();
    Core::TypeRegistry<BasePresenter>::Register<ReturnResourcesPresenter>();
    Engine::Templates::RegisterBuiltIn(CloseScreenPresenter::WindowTemplate, &BuildCloseScreenWindow);
    Engine::Templates::RegisterBuiltIn(ReturnResourcesPresenter::WindowTemplate, &BuildReturnResourcesWindow);
    Core::TypeRegistry<BasePresenter>::Register<TestPresenter>();
    Engine::Templates::RegisterBuiltIn(TestPresenter::WindowTemplate, &BuildBindTestWindow);
    Engine::Templates::RegisterBuiltIn(TestPresenter::ItemKey, &BuildBindTestItem);
}
}  // namespace

void RegisterUI() {
    Core::TypeRegistry<Core::ScriptableModule>::Register<UIModule>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<OpenWindowSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<CloseWindowSubsystem>();
    Core::TypeRegistry<Core::DataProvider>::Register<PresenterStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<WindowStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<WidgetProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<StyleProvider>();
    Core::TypeRegistry<BasePresenter>::Register<MessagePopUpPresenter>();
    Engine::Templates::RegisterBuiltIn("UI/PopUp", &BuildPopUpWindow);
    Core::TypeRegistry<BasePresenter>::Register<RewardPresenter>();
    Core::TypeRegistry<BasePresenter>::Register<RewardsPresenter>();
    Engine::Templates::RegisterBuiltIn(RewardPresenter::WindowTemplate, &BuildRewardWindow);
    Engine::Templates::RegisterBuiltIn(RewardsPresenter::WindowTemplate, &BuildRewardsWindow);
    Engine::Templates::RegisterBuiltIn(RewardsPresenter::ItemKey, &BuildRewardsItem);
    Core::TypeRegistry<Core::Subsystem<>>::Register<MessagePopUpProcessSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<RewardProcessSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<RewardsProcessSubsystem>();
    Core::TypeRegistry<BasePresenter>::Register<MergeRewardPresenter>();
    Core::TypeRegistry<BasePresenter>::Register<ItemAbilityPopUpPresenter>();
    Engine::Templates::RegisterBuiltIn(MergeRewardPresenter::WindowTemplate, &BuildMergeRewardWindow);
    Engine::Templates::RegisterBuiltIn(MergeRewardPresenter::ItemKey, &BuildMergeRewardItem);
    Engine::Templates::RegisterBuiltIn(ItemAbilityPopUpPresenter::WindowTemplate, &BuildItemAbilityWindow);
    Core::TypeRegistry<Core::Subsystem<>>::Register<MergeRewardProcessSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ItemAbilityPopUpProcessSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<WorldCanvasSubsystem>();
    RegisterWorldCanvasTemplate();
    Core::TypeRegistry<Core::DataProvider>::Register<IconsDataProvider>();
    Engine::Templates::RegisterBuiltIn(HUDActionSlotsTemplate, &BuildHUDActionSlots);
    Core::TypeRegistry<BasePresenter>::Register<HUDPresenter>();
    Engine::Templates::RegisterBuiltIn(HUDPresenter::WindowTemplate, &BuildHUDWindow);
    Engine::Templates::RegisterBuiltIn(HUDPresenter::ResourceItemKey, &BuildHUDResourceItem);
    Engine::Templates::RegisterBuiltIn(HUDPresenter::QuestItemKey, &BuildHUDQuestToggle);
    RegisterWorldBars();
    RegisterSmallWindows();
}

}  // namespace Orvane::Features::UI
