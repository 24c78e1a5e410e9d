/*
 * Connects the reward types to the rest of the game: it registers the runner of grant commands as
 * a subsystem under its name, and tells the UI which function fills the view of each reward type.
 * The lambdas bring setup functions with different parameters to one common signature. It has to
 * run before the runner is looked up by name or a view of these rewards is filled.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/GameReward/CompanionReward.h"
#include "Features/GameReward/GrantRewardCommandRunner.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/GameReward/WeaponModReward.h"
#include "Features/UI/UIExtensions.h"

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
    // Needs an entry of its own beside WeaponModReward, as its setup function also takes the
    // reward's min and max.
    UI::UIExtensions::RegisterRewardView<RandomWeaponModReward>(
        [](Core::GameContext& ctx, RandomWeaponModReward& reward, StatefulUI::StatefulComponent& view) {
            UI::UIExtensions::SetUpRandomWeaponModRewardView(ctx, reward, view, reward.min, reward.max);
        });
}

}  // namespace Orvane::Features::GameReward
