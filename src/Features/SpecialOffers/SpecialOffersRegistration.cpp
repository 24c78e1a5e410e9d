/*
 * A single call enters the special offers' config provider, four subsystems, window and two
 * templates in the registries of the core, the UI and the engine.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/SpecialOffers/Private/CreateSpecialOffersCommandRunner.h"
#include "Features/SpecialOffers/Private/SpecialOfferPresenter.h"
#include "Features/SpecialOffers/Private/SpecialOfferProcessRunner.h"
#include "Features/SpecialOffers/Private/SpecialOfferSubsystem.h"
#include "Features/SpecialOffers/Private/SpecialOffersConfigProvider.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::SpecialOffers {

// The provider and subsystems are given as types, the window and templates as pointers to their
// builder functions.
void RegisterSpecialOffers() {
    Core::TypeRegistry<Core::DataProvider>::Register<SpecialOffersConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<CreateSpecialOffersCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<SpecialOfferSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<SpecialOfferProcessRunnerSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<SpecialOfferShowOnStartupSubsystem>();
    UI::RegisterWindow<SpecialOfferPresenter>(&BuildSpecialOfferWindow);
    // Both template keys are constants of the presenter's class, so a key changed there changes
    // here as well.
    Engine::Templates::RegisterBuiltIn(SpecialOfferPresenter::ItemKey, &BuildSpecialOfferItem);
    Engine::Templates::RegisterBuiltIn(SpecialOfferPresenter::ResourceKey, &BuildSpecialOfferResource);
}

}  // namespace Orvane::Features::SpecialOffers
