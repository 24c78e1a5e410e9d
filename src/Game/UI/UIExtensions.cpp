/*
 * Small helpers shared by windows: opening and closing through the context's UIModule, wiring
 * buttons by role, and filling reward item views. A reward view is filled in two steps:
 * SetUpRewardView writes the title, then looks up the reward's runtime type in one program-wide
 * table and hands over to the fill registered there. The SetUp...RewardView functions below are
 * building blocks for such fills. They share the helpers of the unnamed namespace for icon, amount
 * and background. Missing modules, configs and controls are mostly skipped quietly, so a view can
 * keep what it showed before.
 */
#include "Game/UI/UIExtensions.h"

#include <map>
#include <string>
#include <typeinfo>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringUtils.h"
#include "Engine/Text/CompositeFormat.h"
#include "Game/PlaySoundCommand.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UIModule.h"
#include "Game/UI/UiConstants.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Game::UI::UIExtensions {

using StatefulUI::ImageRole;
using StatefulUI::StateRole;
using StatefulUI::TextRole;

namespace {

// Reward kinds are registered once for the program, before any game runs.
std::map<std::type_index, RewardViewFill>& RewardViews() {
    // Built on the first call, so a registration that runs during static initialisation of another
    // source file still finds a constructed map.
    static std::map<std::type_index, RewardViewFill> views;
    return views;
}

// One view may carry several images of the Background role, and each gets the colour; references
// whose image is gone or unset are passed over.
void SetBackground(StatefulUI::StatefulComponent& c, const Engine::Color& color) {
    for (StatefulUI::ImageReference* image : StatefulUISupport::GetImages(c, ImageRole::Background))
        if (Engine::Image* control = image->Image.Get())
            control->color = color;
}

// The colour of the rarity's own entry, when the table has one.
void SetRarityBackground(Core::GameContext& ctx, StatefulUI::StatefulComponent& c, Rarity rarity) {
    const RaritiesConfig* rarities = ctx.Find<RaritiesConfig>();
    if (rarities == nullptr)
        return;
    // Looks only for an exact entry. Without the config or the entry the background keeps its
    // current colour, so a reused view can still show that of its previous reward.
    const auto found = rarities->find(rarity);
    if (found != rarities->end())
        SetBackground(c, found->second.color);
}

std::string TimesAmount(double amount) {
    // Appended rather than `"x" + text`: GCC 12's -O3 misreads the copy in that form as an overflow.
    std::string text = "x";
    text += Core::FloatExtension::Format(amount);
    return text;
}

// The part shared by every kind except items, which use another state and icon role. The amount is
// a view into the caller's text and needs to stay valid only until this returns.
void SetIconAndAmount(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& c,
                      std::string_view amount) {
    c.SetState(StateRole::Default);
    StatefulUISupport::SetImage(c, ImageRole::Icon, reward.Icon(), ctx);
    c.SetText(TextRole::Amount, amount);
}

}  // namespace

void Open(Core::GameContext& ctx, std::string_view key) {
    if (UIModule* module = ctx.Find<UIModule>())
        module->Open(key, ctx);
}

// The parameter has no name because the result doesn't depend on it.
StateRole StarsStateOf(Rarity) {
    return StateRole::Inactive;
}

void PlayCloseSound(Core::GameContext& ctx) {
    PlaySoundCommand sound;
    sound.key = "UI_Close";
    Core::Execute(ctx, sound);
}

void CloseWithSound(BasePresenter& presenter, Core::GameContext& ctx) {
    // The sound comes before the module lookup, so it is queued even in a context that has no
    // UIModule.
    PlayCloseSound(ctx);
    if (UIModule* module = ctx.Find<UIModule>())
        module->Close(presenter, ctx);
}

void BindCloseButtons(BasePresenter& presenter, Core::GameContext& ctx) {
    // A presenter gets its root when bound, so calling this earlier finds no view and wires
    // nothing.
    if (presenter.view == nullptr || presenter.view->view == nullptr)
        return;
    for (StatefulUI::ButtonReference* reference :
         StatefulUISupport::GetButtons(*presenter.view->view, StatefulUI::ButtonRole::Close)) {
        Engine::Button* button = reference->Button.Get();
        if (button == nullptr)
            continue;
        // This drops listeners added by other code as well, so extra listeners on a Close button
        // have to be added after this call.
        button->onClick.RemoveAllListeners();
        // The listener keeps a reference to the presenter and the address of the context; both
        // must outlive it.
        button->onClick.AddListener([&presenter, context = &ctx] { CloseWithSound(presenter, *context); });
    }
}

void OnClick(StatefulUI::StatefulComponent& view, StatefulUI::ButtonRole role, const std::function<void()>& handler) {
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(view, role))
        if (Engine::Button* button = reference->Button.Get()) {
            button->onClick.RemoveAllListeners();
            // The handler is passed without a move because several buttons of the role may need
            // it.
            button->onClick.AddListener(handler);
        }
}

void SetInteractable(StatefulUI::StatefulComponent& view, StatefulUI::ButtonRole role, bool interactable) {
    if (StatefulUI::ButtonReference* reference = view.GetButton(role); reference != nullptr && reference->Button.Get())
        reference->Button->interactable = interactable;
}

void SetUpRewardView(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& component) {
    // Construct runs before anything is read from the reward, since the key here and the icon,
    // amount and rarity in the fills come after it.
    reward.Construct(ctx);
    component.SetText(TextRole::Title, reward.Key());
    // typeid on the reference gives the object's dynamic type, so a class derived from a
    // registered kind is not found under its base.
    const auto found = RewardViews().find(std::type_index(typeid(reward)));
    if (found != RewardViews().end())
        found->second(ctx, reward, component);
}

void RegisterRewardView(std::type_index kind, RewardViewFill fill) {
    // A second registration of the same kind replaces the first.
    RewardViews()[kind] = std::move(fill);
}

void SetUpItemRewardView(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& c,
                         int32_t district) {
    c.SetState(StateRole::Item);
    if (StatefulUI::StatefulComponent* stars = c.GetInnerComponent(StatefulUI::InnerComponentRole::Stars))
        stars->SetState(StarsStateOf(reward.Rarity()));
    StatefulUISupport::SetImage(c, ImageRole::SlotIcon, reward.Icon(), ctx);
    // The numeral is that of the enum's underlying value: a rarity with value 3 shows as III.
    c.SetText(TextRole::Amount, Core::StringUtils::GetRoman(static_cast<int32_t>(reward.Rarity())));
    // Items take their style by district, unlike the other kinds, which use the entry of their
    // rarity. The style is read only when the lookup succeeds.
    RarityConfig style;
    if (const RaritiesConfig* rarities = ctx.Find<RaritiesConfig>())
        if (rarities->TryGetRarityStyle(district, style))
            SetBackground(c, style.color);
}

void SetUpAmountRewardView(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& c) {
    // The temporary string lives until the call ends, which is long enough for the view parameter.
    // An amount formatted as 5 shows as x5.
    SetIconAndAmount(ctx, reward, c, TimesAmount(reward.Amount()));
    SetBackground(c, UiConstants::Colors::ItemBgColor);
}

void SetUpCompanionRewardView(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& c) {
    SetIconAndAmount(ctx, reward, c, TimesAmount(reward.Amount()));
    SetRarityBackground(ctx, c, reward.Rarity());
}

void SetUpWeaponModRewardView(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& c) {
    SetIconAndAmount(ctx, reward, c, "");
    SetRarityBackground(ctx, c, reward.Rarity());
}

void SetUpRandomWeaponModRewardView(Core::GameContext& ctx, IReward& reward, StatefulUI::StatefulComponent& c,
                                    int32_t min, int32_t max) {
    // A min of 2 and a max of 5 give "2-5". The bounds are not compared, so equal ones still show
    // both, as in "3-3".
    SetIconAndAmount(ctx, reward, c, Engine::FormatText("{0}-{1}", min, max));
    SetRarityBackground(ctx, c, reward.Rarity());
}

}  // namespace Orvane::Game::UI::UIExtensions
