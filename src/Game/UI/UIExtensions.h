#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <typeindex>

#include "Game/IReward.h"
#include "Game/UI/KitNamespace.h"
#include "StatefulUI/Roles.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::StatefulUI {
class StatefulComponent;
}

namespace Orvane::Game::UI {

class BasePresenter;

namespace UIExtensions {

// UIModule::Open of the key.
void Open(Core::GameContext& ctx, std::string_view key);

// The state of an item's Stars view for its rarity, as the inventory shows it: no stars for any rarity.
StatefulUI::StateRole StarsStateOf(Rarity rarity);

// Queues the "UI_Close" sound, the click of the windows' buttons.
void PlayCloseSound(Core::GameContext& ctx);

// Queues the "UI_Close" sound and closes the presenter's window.
void CloseWithSound(BasePresenter& presenter, Core::GameContext& ctx);

// Every Close button of the presenter's window gets one click listener, whatever it had: it queues the
// "UI_Close" sound and closes the presenter's window. Binding again leaves one listener per button.
void BindCloseButtons(BasePresenter& presenter, Core::GameContext& ctx);

// Every button of the role in the view gets `handler` as its one click listener; none there, nothing.
void OnClick(StatefulUI::StatefulComponent& view, StatefulUI::ButtonRole role, const std::function<void()>& handler);
// The first button of the role, if the view has one, can be pressed or not.
void SetInteractable(StatefulUI::StatefulComponent& view, StatefulUI::ButtonRole role, bool interactable);

// Fills one reward item view: prepares the reward, writes its key into the Title texts, then fills the
// rest by the reward's exact kind as registered with RegisterRewardView; a kind not registered keeps
// what the view showed apart from its title.
void SetUpRewardView(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& component);

// How a reward kind fills its item view after the title.
using RewardViewFill =
    std::function<void(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& component)>;
void RegisterRewardView(std::type_index kind, RewardViewFill fill);
// The kind T (an exact type, not its subclasses) fills its item view with `fill`. Registered once for
// the program by the kind's feature.
template <class T>
void RegisterRewardView(void (*fill)(Core::GameContext&, T&, StatefulUI::StatefulComponent&)) {
    RegisterRewardView(std::type_index(typeid(T)),
                       [fill](Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& c) {
                           fill(ctx, static_cast<T&>(reward), c);
                       });
}

// The item views of each kind of reward.
// An item: state Item, the stars of its rarity, its icon in SlotIcon, the rarity as a roman numeral in
// Amount and the background of the rarity style of its district (unchanged without one).
void SetUpItemRewardView(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& c,
                         int32_t district);
// Resources and scientists: state Default, the icon, "x" and the short amount, the default background.
void SetUpAmountRewardView(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& c);
// A companion: as a resource, on the background of its rarity.
void SetUpCompanionRewardView(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& c);
// A weapon modification: the icon and no amount, on the background of its rarity.
void SetUpWeaponModRewardView(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& c);
// A random weapon modification: the icon and "min-max" levels, on the background of its rarity.
void SetUpRandomWeaponModRewardView(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& c,
                                    int32_t min, int32_t max);

}  // namespace UIExtensions

}  // namespace Orvane::Game::UI
