/*
 * Shows received rewards, either a single one in its own window or a list whose entries appear one
 * after another, and builds both windows and the list's entry. RewardPresenter does its work
 * within Bind and picks the look by the reward's actual type. RewardsPresenter locks the close
 * buttons in Bind and leaves the rest to ShowEntries, which runs on across frames, reads
 * skipAnimation as the player sets it and unlocks the buttons at the end. Its opening_ goes up on
 * Bind and on Close, which tells a running ShowEntries that its window is no longer current.
 */
#include "Features/GameReward/Private/RewardPresenters.h"

#include <string>
#include <utility>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringUtils.h"
#include "Engine/Animation/AnimationSequence.h"
#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameReward/CompanionReward.h"
#include "Features/GameReward/ItemReward.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/StatefulUiUtils.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::GameReward {

// The pop-ups are windows of the kit throughout.
using namespace Game::UI;

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::SequenceRole;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Looks = WindowLooks;

namespace {

// Goes between the caption and the name. The tags stay open, so the name after them stands on a
// second line, white and at 210 percent of the size.
constexpr const char* TitleBreak = "\n<color=#FFF><size=210%>";

// A reference can carry a rich label, a plain one or neither, so both kinds are tried.
void ColorTexts(StatefulUI::StatefulComponent& c, TextRole role, const Engine::Color& color) {
    for (StatefulUI::TextReference& text : c.Texts) {
        if (text.Role != static_cast<int32_t>(role))
            continue;
        if (Engine::RichText* label = text.RichLabel.Get())
            label->color = color;
        if (Engine::Text* label = text.Text.Get())
            label->color = color;
    }
}

// Colours each image of the role, not just the first: the reward window has two Detail edges that
// must match.
void ColorImages(StatefulUI::StatefulComponent& c, ImageRole role, const Engine::Color& color) {
    for (StatefulUI::ImageReference* image : StatefulUISupport::GetImages(c, role))
        if (Engine::Image* control = image->Image.Get())
            control->color = color;
}

// The background in the entry's detail colour, a little see-through; details and title in its colour.
void ColorByRarity(StatefulUI::StatefulComponent& c, const RarityConfig& style) {
    // A copy, so the alpha of 0.8 does not end up in the shared config.
    Engine::Color background = style.detailColor;
    background.a = 0.8f;
    ColorImages(c, ImageRole::Background, background);
    ColorImages(c, ImageRole::Detail, style.color);
    ColorTexts(c, TextRole::Title, style.color);
}

// The result points into the config's own map, so it is for use at once, not for keeping. Null
// when there is no config or it has no entry for the rarity.
const RarityConfig* RarityEntry(Core::GameContext& ctx, Inventory::Rarity rarity) {
    const RaritiesConfig* rarities = ctx.Find<RaritiesConfig>();
    if (rarities == nullptr)
        return nullptr;
    const auto found = rarities->find(rarity);
    return found != rarities->end() ? &found->second : nullptr;
}

// Two values drive the look: the rarity picks the stars and the numeral, the district picks the
// colours.
void ShowItem(Core::GameContext& ctx, const GameReward::ItemReward& item, StatefulUI::StatefulComponent& c) {
    c.SetState(StateRole::Item);
    c.SetText(TextRole::Title, StatefulUI::LocalizationUtils::GetPhrase("NEW_ITEM", "NEW item received") +
                                   TitleBreak + item.VisualName());
    if (StatefulUI::StatefulComponent* stars = c.GetInnerComponent(InnerComponentRole::Stars))
        stars->SetState(UIExtensions::StarsStateOf(item.Rarity()));
    // The Tier label shows the number of the rarity as a Roman numeral, not the item's Tier().
    c.SetText(TextRole::Tier, Core::StringUtils::GetRoman(static_cast<int32_t>(item.Rarity())));
    // Items take the look of their district, as the reward rows do.
    RarityConfig style;
    const RaritiesConfig* rarities = ctx.Find<RaritiesConfig>();
    // Colours come last, so a district without a style still gets its texts and stars and just
    // keeps the colours already on the controls.
    if (rarities == nullptr || !rarities->TryGetRarityStyle(item.district, style))
        return;
    ColorByRarity(c, style);
    ColorTexts(c, TextRole::Tier, style.color);
}

void ShowCompanion(Core::GameContext& ctx, const GameReward::CompanionReward& companion,
                   StatefulUI::StatefulComponent& c) {
    // Default hides the tier and stars, which an item shown earlier in the same window may have
    // switched on.
    c.SetState(StateRole::Default);
    if (const RarityConfig* style = RarityEntry(ctx, companion.Rarity()))
        ColorByRarity(c, *style);
    // The companion's key is shown as it is, without a phrase lookup.
    c.SetText(TextRole::Title, std::string("NEW companion received") + TitleBreak + companion.Key());
}

// The rarity's stars: lit in Active, dark in Inactive.
StatefulUI::StatefulComponent& Stars(StatefulUI::ViewBuilder& view, Engine::Transform* parent) {
    StatefulUI::StatefulComponent& stars = view.Inner(InnerComponentRole::Stars, "Stars", parent);
    StatefulUI::ViewBuilder row(stars);
    Engine::GameObject& lit = row.Panel("Lit");
    Place(lit, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(lit, Looks::Accent);
    ShowIn(row, StateRole::Active, StateRole::Inactive, lit);
    return stars;
}

}  // namespace

void RewardPresenter::Bind(Core::GameContext& context, UIView& root) {
    BasePresenter::Bind(context, root);
    UIExtensions::BindCloseButtons(*this, context);
    // The close buttons are bound by now, so a window without a reward can still be closed.
    if (root.view == nullptr || !reward)
        return;
    StatefulUI::StatefulComponent& c = *root.view;
    // Construct runs first because the icon, the name and the rarity are read from the reward
    // below.
    reward->Construct(context);
    StatefulUISupport::SetImage(c, ImageRole::Icon, reward->Icon(), context);
    // Emptied for rewards that set no tier, so the numeral of an earlier item does not stay.
    // ShowItem fills it again.
    c.SetText(TextRole::Tier, "");
    // A reward that is neither an item nor a companion gets its icon and nothing more: state,
    // title and colours stay as they were.
    if (const auto* item = dynamic_cast<const GameReward::ItemReward*>(reward.get()))
        ShowItem(context, *item, c);
    else if (const auto* companion = dynamic_cast<const GameReward::CompanionReward*>(reward.get()))
        ShowCompanion(context, *companion, c);
}

void RewardsPresenter::Bind(Core::GameContext& context, UIView& root) {
    BasePresenter::Bind(context, root);
    // Ends the showing of an earlier opening, even if this one turns out to have no view.
    ++opening_;
    skipAnimation = false;
    if (root.view == nullptr)
        return;
    StatefulUI::StatefulComponent& c = *root.view;
    for (StatefulUI::ButtonReference& reference : c.Buttons)
        if (reference.Role == static_cast<int32_t>(ButtonRole::Skip))
            if (Engine::Button* skip = reference.Button.Get()) {
                // Bind runs on each opening; without the removal every one would leave another
                // listener on the button.
                skip->onClick.RemoveAllListeners();
                skip->onClick.AddListener([this] { skipAnimation = true; });
            }
    UIExtensions::BindCloseButtons(*this, context);
    // Locked until ShowEntries has gone through the list.
    SetCloseInteractable(c, false);
    Engine::Forget(ShowEntries(context, root));
}

// Closing the window early (going back closes it too) ends the showing; the list is given back all the
// same.
Engine::Task<void> RewardsPresenter::ShowEntries(Core::GameContext& context, UIView& root) {
    // The list, the release flag and the number are copied before the first wait, since a later
    // SetReward or Bind may change the members. The shared pointer also keeps the list alive while
    // it is shown.
    std::shared_ptr<GameReward::RewardList> shown = rewards;
    const bool release = withRelease;
    const int32_t opening = opening_;
    // A later opening of the window, or its closing, ends this one's showing.
    const auto current = [this, opening] { return opening_ == opening; };
    StatefulUI::ContainerReference* items = root.view->GetContainer(ContainerRole::Items);
    StatefulUI::BaseContainerView* container = items != nullptr ? items->container : nullptr;
    if (container != nullptr) {
        const auto fill = [&context](StatefulUI::StatefulComponent& entry, const GameReward::Reward& reward) {
            if (reward)
                UIExtensions::SetUpRewardView(context, *reward, entry);
            // Set after the reward's own look, so each entry starts hidden until the loop below
            // reaches it.
            entry.SetState(StateRole::Inactive);
        };
        // Without a list the container is set to zero entries, so none of an earlier list remain.
        if (shown != nullptr)
            container->SetData(context, *shown, fill);
        else
            container->SetData(
                context, 0, [](StatefulUI::StatefulComponent&, int32_t) {}, true);
        // The layout is computed now, before anything appears. Hidden entries keep their cells,
        // because Inactive switches off the Body inside and not the entry itself.
        StatefulUI::StatefulUiUtils::ForceRebuildLayout(container->gameObject());
        for (int32_t i = 0; i < container->instancesNum && current(); ++i) {
            // A skip does not cut the current wait short. Tapped while the third entry is waited
            // for, it lets that wait run out; then the third and all later ones appear in the same
            // frame.
            if (!skipAnimation) {
                // Only the end of this presenter (the game's end) cuts the wait short: then nothing of
                // it may be touched.
                bool ended = false;
                try {
                    co_await Engine::Delay(EntryDelay, cts.Token());
                } catch (const Engine::OperationCanceledException&) {
                    ended = true;
                }
                if (ended)
                    co_return;
                // Leaves the loop instead of returning, so that the release at the end still
                // happens for a closed window.
                if (!current())
                    break;
            }
            // An entry destroyed during the waits is passed over.
            StatefulUI::StatefulComponent* entry = container->instances.data[i].Get();
            if (entry == nullptr)
                continue;
            entry->SetState(StateRole::Active);
            if (StatefulUI::SequenceReference* sequence = entry->GetSequencer(SequenceRole::RewardItem))
                sequence->Play();
        }
    }
    // After a close or a new opening the buttons belong to someone else's turn and stay untouched.
    if (current())
        SetCloseInteractable(*root.view, true);
    // Gives up the list only if the presenter still holds the same one; a list set meanwhile for
    // the next opening is kept.
    if (release && rewards == shown)
        rewards.reset();
}

void RewardsPresenter::Close(Core::GameContext& context) {
    // A running ShowEntries notices the new number at its next check and stops showing entries.
    ++opening_;
    BasePresenter::Close(context);
}

void BuildRewardWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = BuildWindowRoot(root);
    Engine::GameObject& dim = view.Panel("Dim");
    Place(dim, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(dim, Looks::Dim);

    // The panel has the Background role, so ColorByRarity replaces this first colour when a style
    // is found.
    Engine::Image& panel = view.Image(ImageRole::Background, "Panel");
    Place(panel.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {600.0f, 620.0f});
    panel.color = Looks::Panel;
    Engine::Transform* inside = &panel.transform();
    // Both edges hang from the panel's top by their middle. With a height of 12 on a panel of 620,
    // -6 puts one flush with the top and -614 the other flush with the bottom.
    for (const auto& [name, y] : {std::pair{"TopEdge", -6.0f}, std::pair{"BottomEdge", -614.0f}}) {
        Engine::Image& edge = view.Image(ImageRole::Detail, name, {}, inside);
        Place(edge.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 12.0f}, {0.0f, y});
        edge.color = Looks::Accent;
    }

    Engine::RichText& title = view.Text(TextRole::Title, "Title", {}, inside);
    Place(title.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 160.0f}, {0.0f, -100.0f});
    Style(title, 34.0f, Looks::Accent, true);

    Engine::Image& icon = view.Image(ImageRole::Icon, "Icon", {}, inside);
    // Measured from the panel's middle, the icon reaches from 140 down to -80, the tier below it
    // from -80 to -140 and the stars from -148 to -172, so the three stack without overlap.
    Place(icon.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {220.0f, 220.0f}, {0.0f, 30.0f});

    Engine::RichText& tier = view.Text(TextRole::Tier, "Tier", {}, inside);
    Place(tier.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200.0f, 60.0f}, {0.0f, -110.0f});
    Style(tier, 52.0f, Looks::Accent, true);

    StatefulUI::StatefulComponent& stars = Stars(view, inside);
    Place(stars.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {240.0f, 24.0f}, {0.0f, -160.0f});

    CloseButton(view, inside, "OK", 70.0f);

    // Tier and stars belong to items only.
    ShowIn(view, StateRole::Item, StateRole::Default, tier.gameObject());
    ShowIn(view, StateRole::Item, StateRole::Default, stars.gameObject());
}

void BuildRewardsWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = BuildWindowRoot(root);
    Engine::GameObject& dim = view.Panel("Dim");
    Place(dim, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(dim, Looks::Dim);

    // A tap anywhere on the panel skips to the end.
    Engine::Button& skip = view.Button(ButtonRole::Skip, "Panel");
    Place(skip.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {1000.0f, 600.0f});
    skip.targetGraphic = &Fill(skip.gameObject(), Looks::Panel);
    Engine::Transform* inside = &skip.transform();
    // The caption is fixed text that no presenter looks up, so it is made directly and has no
    // role.
    Engine::GameObject* header = Engine::GameObject::Create("Header", inside);
    auto* caption = header->AddComponent<Engine::RichText>();
    StatefulUI::LocalizeCaption(*caption, "REWARDS");
    Place(*header, {0.0f, 1.0f}, {1.0f, 1.0f}, {-200.0f, 90.0f}, {0.0f, -60.0f});
    Style(*caption, 56.0f, Looks::Accent, true);

    StatefulUI::ContainerView& items =
        view.Container(ContainerRole::Items, "Items", RewardsPresenter::ItemKey, inside);
    // On the panel of 1000 by 600 this leaves 920 by 300 for the entries.
    Place(items.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-80.0f, -300.0f}, {0.0f, 10.0f});
    // Five cells with four gaps take 880 of the 920 units; a sixth would need 1060, so a row holds
    // five.
    auto* grid = items.gameObject().AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({160.0f, 200.0f});
    grid->SetSpacing({20.0f, 20.0f});

    CloseButton(view, inside, "COLLECT", 70.0f);
}

void BuildRewardsItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Place(root, {0.0f, 1.0f}, {0.0f, 1.0f}, {160.0f, 200.0f});
    // All visible parts go into Body rather than the root, so hiding an entry leaves the root in
    // the grid and its neighbours in place.
    Engine::GameObject& body = item.Panel("Body");
    Place(body, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Engine::Transform* inside = &body.transform();
    Engine::Image& background = item.Image(ImageRole::Background, "Background", {}, inside);
    Place(background.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    background.color = Looks::Row;

    Engine::Image& icon = item.Image(ImageRole::Icon, "Icon", {}, inside);
    Place(icon.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 100.0f}, {0.0f, 16.0f});
    // Shares its centre with the plain icon; the states below keep just one of the two in view.
    Engine::Image& slotIcon = item.Image(ImageRole::SlotIcon, "SlotIcon", {}, inside);
    Place(slotIcon.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {116.0f, 116.0f}, {0.0f, 16.0f});

    Engine::RichText& title = item.Text(TextRole::Title, "Title", {}, inside);
    Place(title.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-12.0f, 32.0f}, {0.0f, -20.0f});
    Style(title, 20.0f, Looks::Text, true);
    Engine::RichText& amount = item.Text(TextRole::Amount, "Amount", {}, inside);
    Place(amount.gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {-12.0f, 40.0f}, {0.0f, 26.0f});
    Style(amount, 28.0f, Looks::Text, true);

    StatefulUI::StatefulComponent& stars = Stars(item, inside);
    // The stars cover 47 to 61 above the bottom edge, right over the amount, which ends at 46.
    Place(stars.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {116.0f, 14.0f}, {0.0f, 54.0f});

    // Items show their picture in the slot frame, other rewards their plain icon.
    ShowIn(item, StateRole::Item, StateRole::Default, slotIcon.gameObject());
    ShowIn(item, StateRole::Item, StateRole::Default, stars.gameObject());
    ShowIn(item, StateRole::Default, StateRole::Item, icon.gameObject());
    // Hidden until its turn comes.
    ShowIn(item, StateRole::Active, StateRole::Inactive, body);
    // ShowEntries plays this right after setting Active, when Body is visible.
    item.Sequence(SequenceRole::RewardItem, "Appear");
}

}  // namespace Orvane::Features::GameReward
