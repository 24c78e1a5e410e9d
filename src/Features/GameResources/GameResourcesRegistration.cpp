/*
 * Makes the resource feature known to the shared registries: its two data providers, the wallet
 * window, the template of a wallet item and the view of a resource reward. It only registers types
 * and functions, and builds no window or item itself.
 */
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/GameResources/ResourceStaticData.h"
#include "Features/GameResources/ResourcesPresenter.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/UI/UIExtensions.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::GameResources {

void RegisterGameResources() {
    Core::TypeRegistry<Core::DataProvider>::Register<ResourceStaticDataProvider>();
    // Registered under a name written out here, so renaming the type does not change it.
    Core::TypeRegistry<Core::DataProvider>::Register<ResourceRepositoryProvider>(
        "ResourceRepositoryProvider");
    UI::RegisterWindow<ResourcesPresenter>(&BuildWalletWindow);
    Engine::Templates::RegisterBuiltIn(ResourcesPresenter::ItemKey, &BuildWalletItem);
    // Keyed by the reward's type: a ResourceData reward is shown through the common view for
    // amounts.
    UI::UIExtensions::RegisterRewardView<ResourceData>(
        [](Core::GameContext& ctx, ResourceData& reward, StatefulUI::StatefulComponent& view) {
            UI::UIExtensions::SetUpAmountRewardView(ctx, reward, view);
        });
}

}  // namespace Orvane::Features::GameResources
