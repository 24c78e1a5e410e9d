/*
 * Enters the ads feature in the game's registries by type: the configuration provider among the
 * data providers, the initialisation runner and the per-frame subsystem among the subsystems, and
 * the ad window together with the function that builds it.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Ads/Private/AdPresenter.h"
#include "Features/Ads/Private/AdsConfigProvider.h"
#include "Features/Ads/Private/AdsInitializeCommandRunner.h"
#include "Features/Ads/Private/AdsSubsystem.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Ads {

void RegisterAds() {
    Core::TypeRegistry<Core::DataProvider>::Register<AdsConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<AdsInitializeCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<AdsSubsystem>();
    Game::UI::RegisterWindow<AdPresenter>(&BuildAdWindow);
}

}  // namespace Orvane::Features::Ads
