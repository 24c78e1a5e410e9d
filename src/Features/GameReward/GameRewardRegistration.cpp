#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Engine/Scene/Templates.h"
#include "Features/GameReward/CompanionReward.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/GameReward/Private/GrantRewardCommandRunner.h"
#include "Features/GameReward/Private/MergePopUpPresenters.h"
#include "Features/GameReward/Private/PopUpProcessSubsystems.h"
#include "Features/GameReward/Private/RewardPresenters.h"
#include "Features/GameReward/WeaponModReward.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::GameReward {

void RegisterGameReward() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<GrantRewardCommandRunner>("GrantRewardCommandRunner");
    UI::UIExtensions::RegisterRewardView<ItemReward>(
        [](Core::GameContext& ctx, ItemReward& reward, StatefulUI::StatefulComponent& view) {
            UI::UIExtensions::SetUpItemRewardView(ctx, reward, view, reward.district);
        });
    UI::UIExtensions::RegisterRewardView<CompanionReward>(
        [](Core::GameContext& ctx, CompanionReward& reward, StatefulUI::StatefulComponent& view) {
            UI::UIExtensions::SetUpCompanionRewardView(ctx, reward, view);
        });
    UI::UIExtensions::RegisterRewardView<WeaponModReward>(
        [](Core::GameContext& ctx, WeaponModReward& reward, StatefulUI::StatefulComponent& view) {
            UI::UIExtensions::SetUpWeaponModRewardView(ctx, reward, view);
        });
    UI::UIExtensions::RegisterRewardView<RandomWeaponModReward>(
        [](Core::GameContext& ctx, RandomWeaponModReward& reward, StatefulUI::StatefulComponent& view) {
            UI::UIExtensions::SetUpRandomWeaponModRewardView(ctx, reward, view, reward.min, reward.max);
        });
    // The reward pop-ups and their turns in the process queue.
    UI::RegisterWindow<RewardPresenter>(&BuildRewardWindow);
    UI::RegisterWindow<RewardsPresenter>(&BuildRewardsWindow);
    Engine::Templates::RegisterBuiltIn(RewardsPresenter::ItemKey, &BuildRewardsItem);
    Core::TypeRegistry<Core::Subsystem<>>::Register<RewardProcessSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<RewardsProcessSubsystem>();
    UI::RegisterWindow<MergeRewardPresenter>(&BuildMergeRewardWindow);
    Engine::Templates::RegisterBuiltIn(MergeRewardPresenter::ItemKey, &BuildMergeRewardItem);
    UI::RegisterWindow<ItemAbilityPopUpPresenter>(&BuildItemAbilityWindow);
    Core::TypeRegistry<Core::Subsystem<>>::Register<MergeRewardProcessSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ItemAbilityPopUpProcessSubsystem>();
}

}  // namespace Orvane::Features::GameReward
