#include "Features/GameReward/CompanionReward.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/UI/UIExtensions.h"

namespace Orvane::Features::GameReward {

void RegisterGameReward() {
    UI::UIExtensions::RegisterRewardView<ItemReward>(
        [](Core::GameContext& ctx, ItemReward& reward, StatefulUI::StatefulComponent& view) {
            UI::UIExtensions::SetUpItemRewardView(ctx, reward, view, reward.district);
        });
    UI::UIExtensions::RegisterRewardView<CompanionReward>(
        [](Core::GameContext& ctx, CompanionReward& reward, StatefulUI::StatefulComponent& view) {
            UI::UIExtensions::SetUpCompanionRewardView(ctx, reward, view);
        });
}

}  // namespace Orvane::Features::GameReward
