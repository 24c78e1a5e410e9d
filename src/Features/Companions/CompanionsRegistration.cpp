/*
 * Enters the feature in the game's registries with one call: providers and subsystems by type,
 * windows with their build functions, item templates by key.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Companions/CompanionCommands.h"
#include "Features/Companions/CompanionProviders.h"
#include "Features/Companions/Private/CompanionPresenters.h"
#include "Engine/Scene/Templates.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Companions {

void RegisterCompanions() {
    Core::TypeRegistry<Core::DataProvider>::Register<CompanionStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<CompanionSlotConfigsProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<CompanionBalanceProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<AssemblyCompanionSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<DestroyCompanionSubsystem>();
    // Pairs each presenter with the function that builds its object tree; the presenter's Bind
    // then looks up the roles which that tree declares.
    UI::RegisterWindow<CompanionsPresenter>(&BuildCompanionsWindow);
    UI::RegisterWindow<CompanionPresenter>(&BuildCompanionWindow);
    // The keys are the presenters' own constants, the ones the window builders pass to their
    // containers, so both sides must keep using the same constant.
    Engine::Templates::RegisterBuiltIn(CompanionsPresenter::CompanionItemKey, &BuildCompanionItem);
    Engine::Templates::RegisterBuiltIn(CompanionsPresenter::SlotItemKey, &BuildCompanionSlot);
    Engine::Templates::RegisterBuiltIn(CompanionsPresenter::ResourceItemKey, &BuildCompanionResource);
    Engine::Templates::RegisterBuiltIn(CompanionsPresenter::StarKey, &BuildCompanionStar);
    Engine::Templates::RegisterBuiltIn(CompanionPresenter::BusinessStatKey, &BuildCompanionBusinessStat);
}

}  // namespace Orvane::Features::Companions
