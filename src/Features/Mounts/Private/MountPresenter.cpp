/*
 * Shows the bike's window and builds its templates. Bind sorts the upgrades into rows and
 * subscribes redraws of rows and header to the resources and the bike's values; a redraw reads the
 * model afresh and keeps nothing between calls. A press on a row's button goes to TryUpgrade, and
 * the changes it makes come back through those subscriptions. The two build functions assign the
 * roles by which the redraws find their targets, so a role changed in one half must change in the
 * other.
 */
#include "Features/Mounts/Private/MountPresenter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Inventory/InventoryViewCommand.h"
#include "Features/Mounts/MountModel.h"
#include "Game/PlaySoundCommand.h"
#include "Game/UI/Layout.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Mounts {

namespace {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

std::string Phrase(std::string_view key, std::string_view fallback = "---") {
    return StatefulUI::LocalizationUtils::GetPhrase(key, fallback);
}

void PlayClick(Core::GameContext& ctx) {
    Game::PlaySoundCommand sound;
    sound.key = "UI_Close";
    Core::Execute(ctx, sound);
}

// A stat the bike does not have reads as 0, so the header can be drawn without it.
double StatValue(const MountModel& bike, Core::StatType type) {
    Core::Stat* stat = bike.GetStat(type);
    return stat != nullptr ? stat->Value() : 0.0;
}

void SetColor(StatefulComponent& view, ImageRole role, const Engine::Color& color) {
    // A view without this role, or a role without an image, is left alone.
    if (StatefulUI::ImageReference* image = view.GetImage(role))
        if (Engine::Image* target = image->Image.Get())
            target->color = color;
}

// The colour of rarity entry `index`, counted from 0.
void RarityColor(StatefulComponent& view, ImageRole role, Core::GameContext& ctx, int32_t index) {
    UI::RarityConfig style;
    const auto* rarities = ctx.Find<UI::RaritiesConfig>();
    // Styles are looked up from 1 while callers count from 0: tier 1 passes index 0 and gets style
    // 1. With no config or no such style the image keeps the colour it had.
    if (rarities != nullptr && rarities->TryGetRarityStyle(index + 1, style))
        SetColor(view, role, style.color);
}

std::string TierUpLine(std::string_view phrase, bool reached) {
    // The colour tag is left open on purpose of the line's end: it holds for the whole label. A
    // reached bonus turns green with a check mark, a coming one stays grey.
    return reached ? "<color=#70ff70>" + Phrase(phrase) + " <sprite name=\"CheckMark\">"
                   : "<color=#B7B7B7>" + Phrase(phrase);
}

}  // namespace

void MountPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    MountModel* bike = MountModel::Of(context);
    // Without a view or a bike only the base class is bound; no rows, close buttons or
    // subscriptions follow.
    if (root.view == nullptr || bike == nullptr)
        return;
    StatefulComponent& window = *root.view;
    // The stats are brought up to date before anything is subscribed, so that the redraws read
    // current damage and speed.
    bike->UpdateStats();
    UI::UIExtensions::BindCloseButtons(*this, context);
    // The callbacks outlive this call and copy this pointer. The context, the model and the
    // resources must in turn outlive the subscriptions.
    Core::GameContext* ctx = &context;
    auto& resources = GameResources::ResourcesRepository::Of(context);

    // The rows in the order of the tiers they open at, window order within a tier.
    std::vector<MountUpgradeModel*> rows;
    // The rows are plain pointers to upgrades the model owns, so its list must not be rebuilt
    // while the window is bound.
    for (const auto& upgrade : bike->upgrades)
        rows.push_back(upgrade.get());
    std::stable_sort(rows.begin(), rows.end(), [](const MountUpgradeModel* a, const MountUpgradeModel* b) {
        return a->staticData->tier < b->staticData->tier;
    });
    if (StatefulUI::ContainerReference* list = window.GetContainer(ContainerRole::Upgrades))
        list->container->SetData(
            context, static_cast<int32_t>(rows.size()),
            [this, rows, bike, ctx, &resources](StatefulComponent& row, int32_t index) {
                // `rows` is captured by copy, so the index stays valid for the callback after the
                // local vector is gone.
                MountUpgradeModel* upgrade = rows[static_cast<size_t>(index)];
                StatefulUISupport::SetImage(row, ImageRole::Icon, upgrade->staticData->icon, *ctx);
                // The redraw holds the addresses of the row and its upgrade, not their values, so
                // one closure serves all the subscriptions below.
                auto redraw = [view = &row, upgrade, ctx, bike] {
                    UpdateUpgradeView(*view, *upgrade, *ctx, *bike);
                };
                // A row depends on four things: the resources colour its price, its own level
                // changes value and cost, the tier moves its cap and lock, and `refresh` asks for
                // a redraw outright.
                Subscribe<void>(resources, [redraw] { redraw(); });
                Subscribe<int32_t>(*upgrade->data->level,
                                   [redraw](const int32_t&, const int32_t&) { redraw(); });
                Subscribe<bool>(bike->refresh, [redraw](const bool&, const bool&) { redraw(); });
                Subscribe<int32_t>(*bike->data->tier, [redraw](const int32_t&, const int32_t&) { redraw(); });
            },
            true);
    // One callback redraws the whole header, so its parts cannot show different states of the
    // bike.
    auto header = [view = &window, bike, ctx] { UpdateView(*view, *bike, *ctx); };
    Subscribe<void>(resources, [header] { header(); });
    Subscribe<bool>(bike->refresh, [header](const bool&, const bool&) { header(); });
}

void MountPresenter::Close(Core::GameContext& context) {
    BasePresenter::Close(context);
    // This undoes the OpenMount that the garage sends on entry. It sits in Close rather than in
    // the garage so that closing the window by its own button sends it too.
    Inventory::InventoryViewCommand back;
    back.type = Inventory::InventoryCommandType::CloseMount;
    Core::ExecuteImmediate(context, back);
}

void MountPresenter::UpdateView(StatefulComponent& view, MountModel& bike, Core::GameContext& ctx) {
    const int32_t tier = bike.GetCurrentTier();
    const auto& requirements = bike.staticData->tiersRequirement;
    const auto& icons = bike.staticData->tiersIcon;
    // The roles are borrowed: Ammo carries the damage and Duration the speed, as BuildMountWindow
    // assigns them.
    view.SetText(TextRole::Ammo, Core::FloatExtension::Format(StatValue(bike, Core::StatType::Damage)));
    view.SetText(TextRole::Duration, Core::FloatExtension::Format(StatValue(bike, Core::StatType::Speed)));
    if (StatefulComponent* claimed = view.GetInnerComponent(InnerComponentRole::Claimed))
        claimed->SetState(tier < bike.staticData->tiersCount ? StateRole::Inactive : StateRole::Active);
    if (StatefulComponent* bonuses = view.GetInnerComponent(InnerComponentRole::Upgrade)) {
        // The first bonus comes with tier 2 and the second with tier 3. At tier 1 the second line
        // is blank, at tier 2 it is grey, and at tier 3 it is green.
        bonuses->SetText(TextRole::Level, TierUpLine("BIKE_TIER_UPGRADE_1", tier >= 2));
        bonuses->SetText(TextRole::NextLevel, tier <= 1 ? "" : TierUpLine("BIKE_TIER_UPGRADE_2", tier >= 3));
    }
    const int32_t count = static_cast<int32_t>(requirements.size());
    // Counted from 0, the next tier's index equals the current tier's number. With two
    // requirements, tier 1 gives 1 and the label "Tier 2"; tier 3 is held to 2 and the label "Tier
    // 3", so at the top both boxes show the same tier.
    const int32_t next = std::min(tier, count);
    RarityColor(view, ImageRole::Rarity, ctx, tier - 1);
    RarityColor(view, ImageRole::RarityNext, ctx, next);
    auto icon = [&icons](int32_t index) {
        // An index outside the icon list gives an empty name instead of a read past its end.
        return index >= 0 && index < static_cast<int32_t>(icons.size()) ? icons[static_cast<size_t>(index)]
                                                                        : std::string();
    };
    StatefulUISupport::SetImage(view, ImageRole::CurrentTier, icon(tier - 1), ctx);
    StatefulUISupport::SetImage(view, ImageRole::NextTier, icon(next), ctx);
    view.SetText(TextRole::Tier, fmt::format("Tier {}", tier));
    view.SetText(TextRole::NextLevel, fmt::format("Tier {}", next + 1));
    // The bar stays full at the top tier, where no requirement is left to measure against.
    float fill = 1.0f;
    if (tier - 1 >= count) {
        view.SetText(TextRole::Power, "MAX");
    } else {
        // The branch above keeps the index below the count; the lower end relies on the tier being
        // at least 1.
        const int32_t requirement = requirements[static_cast<size_t>(tier - 1)];
        const int32_t progress = bike.TierProgress();
        // A requirement of 0 counts as met, which also keeps the division from dividing by zero.
        // Progress 3 of 12 fills the bar to 0.25.
        fill = requirement > 0 ? static_cast<float>(progress) / static_cast<float>(requirement) : 1.0f;
        view.SetText(TextRole::Power, fmt::format("{}/{}", progress, requirement));
    }
    if (StatefulUI::ImageReference* progress = view.GetImage(ImageRole::Progress))
        if (Engine::Image* bar = progress->Image.Get())
            bar->SetFillAmount(fill);
}

// Redraws one row. It runs again on each change, so whatever it switches on in one state it must
// also switch off in the other.
void MountPresenter::UpdateUpgradeView(StatefulComponent& row, MountUpgradeModel& upgrade,
                                       Core::GameContext& ctx, MountModel& bike) {
    const int32_t tier = bike.GetCurrentTier();
    const bool maxed = upgrade.IsMaxLevel(tier);
    const MountUpgradeConfig& config = *upgrade.staticData;
    if (StatefulUI::ButtonReference* lock = row.GetButton(ButtonRole::Cancel))
        if (Engine::Button* button = lock->Button.Get())
            button->gameObject().SetActive(tier < config.tier);
    // This label is a child of the lock and is hidden along with it, so it needs no clearing once
    // the tier is reached.
    row.SetText(TextRole::Tier, fmt::format("{} <color=green>{}", Phrase("BIKE_UNLOCK_AT"), config.tier));
    const Core::StatModifier& modifier = *upgrade.statModifier;
    // Below the cap the row shows the value now and the value one level on: at level 4, that of
    // level 5 comes after the arrow. At the cap there is no next value to show.
    row.SetText(TextRole::Value, maxed ? modifier.ToString()
                                       : fmt::format("{} > <color=green>{}", modifier.ToString(),
                                                     modifier.NextLevelValue(upgrade.Level() + 1)));
    if (maxed) {
        row.SetText(TextRole::UpgradeCost, Phrase("MAX", "MAX"));
    } else {
        // The named local holds the cost for as long as the formatting reads it, and the coloured
        // text is copied into a string before the temporary it views ends.
        const GameResources::RentedCost price{upgrade.GetUpgradeCost(tier, ctx)};
        row.SetText(TextRole::UpgradeCost,
                    std::string(GameResources::ToColoredCost(
                                    *price.cost, GameResources::ResourcesRepository::Of(ctx), true, false)
                                    .View()));
    }
    if (StatefulUI::ButtonReference* reference = row.GetButton(ButtonRole::Upgrade))
        if (Engine::Button* button = reference->Button.Get()) {
            // Only the cap disables the button. A price the player cannot pay leaves it pressable,
            // and TryUpgrade decides.
            button->interactable = !maxed;
            // The listener is added anew on each redraw, so the old ones have to go first;
            // otherwise one press after three redraws would try to buy three levels.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([&upgrade, &bike, context = &ctx] {
                // The click sounds before the attempt, so it is heard whether or not the purchase
                // goes through.
                PlayClick(*context);
                // The tier is read at the press, not captured from the redraw, so the attempt is
                // judged by the bike's tier at that moment.
                upgrade.TryUpgrade(*context, bike.GetCurrentTier());
            });
        }
    // The second number is the cap for the current tier, not a fixed maximum.
    row.SetText(TextRole::Level, fmt::format("Lv. {}/{}", upgrade.Level(), upgrade.MaxLevel(tier)));
    // The key serves as its own fallback, so an upgrade without a phrase still has a title to tell
    // it by.
    row.SetText(TextRole::Title, Phrase(config.localizationKey, config.localizationKey));
    StatefulUISupport::SetImage(row, ImageRole::Icon, config.icon, ctx);
    // Rows look one tier ahead. With the bike at tier 1, an upgrade of tier 2 differs by 1 and
    // shows under its lock, while one of tier 3 differs by 2 and is hidden.
    row.SetState(config.tier - bike.Tier() > 1 ? StateRole::Invisible : StateRole::Visible);
}

namespace {

Engine::RichText& Text(StatefulUI::ViewBuilder& view, TextRole role, const char* name,
                       Engine::Transform& parent, float size, const Engine::Color& color,
                       bool centred = true) {
    // The label starts empty; its text is written by the redraws through its role.
    Engine::RichText& label = view.Text(role, name, {}, &parent);
    UI::Style(label, size, color, centred);
    return label;
}

Engine::Button& Labelled(StatefulUI::ViewBuilder& view, ButtonRole role, const char* name,
                         const char* caption, Engine::Transform& parent, const Engine::Color& color) {
    Engine::Button& button = view.Button(role, name, &parent);
    // The background fill becomes the button's target graphic, so the button's states act on it
    // and not on the caption.
    button.targetGraphic = &UI::Fill(button.gameObject(), color);
    Engine::TextLabel& label = UI::Label(button.transform(), caption, 24.0f, Looks::TextDark);
    Layout::Stretch(label.gameObject());
    return button;
}

}  // namespace

void BuildMountWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform& panel = *UI::DimmedPanel(view, {1200.0f, 720.0f});
    Engine::TextLabel& title = UI::Label(panel, "BIKE", 42.0f, Looks::Accent);
    Layout::TopBar(title.gameObject(), 60.0f, 15.0f, 200.0f);
    Engine::Button& close = Labelled(view, ButtonRole::Close, "Close", "X", panel, Looks::Close);
    Layout::Pin(close.gameObject(), Layout::TopRight, {64.0f, 64.0f}, {-45.0f, -45.0f});

    // Left: the preview of the bike with its two stats and the tier header under it.
    Engine::GameObject& side = view.Panel("Bike", &panel);
    // Of the panel's 1200 units the insets leave 390 for this side, from 30 to 420. The upgrade
    // list starts at 450, so the two stay 30 apart; a change to one inset needs a matching one
    // there.
    Layout::Stretch(side, Layout::Insets{30.0f, 90.0f, 780.0f, 30.0f});
    UI::Fill(side, Looks::RowInactive);
    Engine::GameObject& picture = view.Panel("Picture", &side.transform());
    // The large inset keeps the lower part of the side free for the stats, tiers, progress and
    // bonuses pinned to its bottom.
    Layout::Stretch(picture, Layout::Insets{10.0f, 10.0f, 10.0f, 330.0f});
    picture.AddComponent<Engine::RawImage>();
    struct Stat {
        TextRole role;
        const char* name;
        const char* icon;
        float x;
    };
    // The boxes differ only in this data. They are 180 wide and their offsets lie 190 apart, which
    // leaves a gap of 10.
    for (const Stat& stat : {Stat{TextRole::Ammo, "Damage", "UI/Icons/All/MountDamage", -95.0f},
                             Stat{TextRole::Duration, "Speed", "UI/Icons/All/MountSpeed", 95.0f}}) {
        Engine::GameObject& box = view.Panel(std::string(stat.name) + "Box", &side.transform());
        Layout::Pin(box, Layout::Bottom, {180.0f, 50.0f}, {stat.x, 290.0f});
        UI::Fill(box, Looks::Row);
        Engine::Image& icon =
            view.Image(ImageRole::Icon, std::string(stat.name) + "Icon", stat.icon, &box.transform());
        Layout::Pin(icon.gameObject(), Layout::Left, {40.0f, 40.0f}, {25.0f, 0.0f});
        Engine::RichText& value = Text(view, stat.role, stat.name, box.transform(), 28.0f, Looks::Text);
        Layout::Stretch(value.gameObject(), Layout::Insets{50.0f, 0.0f, 0.0f, 0.0f});
    }
    // The tier now and the next one, with the progress between them.
    struct TierBox {
        ImageRole rarity;
        ImageRole icon;
        TextRole text;
        const char* name;
        float x;
    };
    for (const TierBox& box :
         {TierBox{ImageRole::Rarity, ImageRole::CurrentTier, TextRole::Tier, "Current", -110.0f},
          TierBox{ImageRole::RarityNext, ImageRole::NextTier, TextRole::NextLevel, "Next", 110.0f}}) {
        // Frame and icon start without a sprite name; UpdateView colours the frame by rarity and
        // sets the icon for the tier.
        Engine::Image& frame = view.Image(box.rarity, std::string(box.name) + "Frame", {}, &side.transform());
        Layout::Pin(frame.gameObject(), Layout::Bottom, {120.0f, 120.0f}, {box.x, 195.0f});
        Engine::Image& icon = view.Image(box.icon, std::string(box.name) + "Icon", {}, &frame.transform());
        // The icon is inset by 10, so the frame's rarity colour shows round it as a border.
        Layout::Stretch(icon.gameObject(), 10.0f);
        Engine::RichText& label =
            Text(view, box.text, std::string(box.name).c_str(), side.transform(), 24.0f, Looks::Text);
        Layout::Pin(label.gameObject(), Layout::Bottom, {140.0f, 30.0f}, {box.x, 118.0f});
    }
    Engine::GameObject& track = view.Panel("ProgressTrack", &side.transform());
    Layout::Pin(track, Layout::Bottom, {340.0f, 26.0f}, {0.0f, 80.0f});
    UI::Fill(track, Looks::Row);
    Engine::Image& bar = view.Image(ImageRole::Progress, "Progress", {}, &track.transform());
    Layout::Stretch(bar.gameObject());
    bar.color = Looks::Accent;
    // The bar covers the whole track, and its filled type lets SetFillAmount show a part of it
    // without resizing.
    bar.type = Engine::Image::Type::Filled;
    Engine::RichText& power = Text(view, TextRole::Power, "Power", track.transform(), 20.0f, Looks::TextDark);
    Layout::Stretch(power.gameObject());
    // The tier bonuses, and the mark of the top tier.
    StatefulComponent& bonuses = view.Inner(InnerComponentRole::Upgrade, "TierBonuses", &side.transform());
    Layout::Pin(bonuses.gameObject(), Layout::Bottom, {400.0f, 50.0f}, {0.0f, 35.0f});
    {
        // The bonuses get a builder of their own, so their roles belong to the inner component.
        // The window itself already uses NextLevel for the next tier's label, and the two must not
        // meet.
        StatefulUI::ViewBuilder inner(bonuses);
        Engine::RichText& first =
            Text(inner, TextRole::Level, "First", bonuses.transform(), 18.0f, Looks::Text);
        Layout::Pin(first.gameObject(), Layout::Top, {400.0f, 24.0f}, {0.0f, -12.0f});
        Engine::RichText& second =
            Text(inner, TextRole::NextLevel, "Second", bonuses.transform(), 18.0f, Looks::Text);
        Layout::Pin(second.gameObject(), Layout::Bottom, {400.0f, 24.0f}, {0.0f, 12.0f});
    }
    StatefulComponent& claimed = view.Inner(InnerComponentRole::Claimed, "TopTier", &side.transform());
    Layout::Pin(claimed.gameObject(), Layout::TopRight, {120.0f, 36.0f}, {-70.0f, -28.0f});
    {
        StatefulUI::ViewBuilder inner(claimed);
        Engine::GameObject& mark = inner.Panel("Mark", &claimed.transform());
        Layout::Stretch(mark);
        UI::Fill(mark, Looks::Accent);
        Engine::TextLabel& top = UI::Label(mark.transform(), "MAX", 22.0f, Looks::TextDark);
        Layout::Stretch(top.gameObject());
        // The mark follows the state UpdateView sets on this component: shown in Active, hidden in
        // Inactive.
        UI::ShowIn(inner, StateRole::Active, StateRole::Inactive, mark);
    }

    // Right: the upgrades.
    StatefulUI::ContainerView& list =
        view.Container(ContainerRole::Upgrades, "Upgrades", MountPresenter::UpgradeItemKey, &panel);
    // This leaves 720 units of width for rows that BuildMountUpgrade makes 700 wide.
    Layout::Stretch(list.gameObject(), Layout::Insets{450.0f, 90.0f, 30.0f, 30.0f});
    // Rows are 66 high with 8 between them. Eight take 528 + 56 = 584 of the 600 units the insets
    // leave in height; a ninth would run over.
    Layout::Column(list.gameObject(), 8.0f);
}

void BuildMountUpgrade(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    // The fixed size has to fit the list in BuildMountWindow, in width and in how many rows go
    // under one another.
    UI::Place(root, {0.5f, 1.0f}, {0.5f, 1.0f}, {700.0f, 66.0f});
    UI::Fill(root, Looks::Row);
    Engine::Image& icon = item.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Left, {52.0f, 52.0f}, {36.0f, 0.0f});
    Engine::RichText& title =
        Text(item, TextRole::Title, "Title", root.transform(), 22.0f, Looks::Text, false);
    Layout::Pin(title.gameObject(), Layout::Left, {200.0f, 30.0f}, {175.0f, 14.0f});
    Engine::RichText& level =
        Text(item, TextRole::Level, "Level", root.transform(), 18.0f, Looks::Accent, false);
    Layout::Pin(level.gameObject(), Layout::Left, {200.0f, 26.0f}, {175.0f, -16.0f});
    Engine::RichText& value = Text(item, TextRole::Value, "Value", root.transform(), 22.0f, Looks::Text);
    Layout::Pin(value.gameObject(), Layout::Centre, {200.0f, 40.0f}, {60.0f, 0.0f});
    // The caption is empty because the price label below covers the button, and the redraws write
    // the cost or "MAX" there.
    Engine::Button& upgrade =
        Labelled(item, ButtonRole::Upgrade, "Upgrade", "", root.transform(), Looks::Accent);
    Layout::Pin(upgrade.gameObject(), Layout::Right, {170.0f, 50.0f}, {-95.0f, 0.0f});
    Engine::RichText& cost =
        Text(item, TextRole::UpgradeCost, "UpgradeCost", upgrade.transform(), 20.0f, Looks::TextDark);
    Layout::Stretch(cost.gameObject());
    // The lock over a row whose tier the bike has not reached.
    Engine::Button& lock = item.Button(ButtonRole::Cancel, "Lock", &root.transform());
    // The lock stretches over the whole row and is nearly opaque, so the upgrade beneath it shows
    // only faintly.
    Layout::Stretch(lock.gameObject());
    lock.targetGraphic = &UI::Fill(lock.gameObject(), Engine::Color{0.05f, 0.05f, 0.07f, 0.85f});
    Engine::RichText& tier = Text(item, TextRole::Tier, "Tier", lock.transform(), 24.0f, Looks::Text);
    Layout::Stretch(tier.gameObject());
    StatefulUI::StateDescription& shown =
        item.State(StateRole::Visible).Add(StatefulUI::StateDescriptionTargetType::SceneObject);
    // Both states switch the row's own root object, so a hidden row disappears as a whole and not
    // just its contents. UpdateUpgradeView picks the state on each redraw.
    shown.SceneObject = &root;
    shown.SceneObjectIsActive = true;
    StatefulUI::StateDescription& hidden =
        item.State(StateRole::Invisible).Add(StatefulUI::StateDescriptionTargetType::SceneObject);
    hidden.SceneObject = &root;
    hidden.SceneObjectIsActive = false;
}

}  // namespace Orvane::Features::Mounts
