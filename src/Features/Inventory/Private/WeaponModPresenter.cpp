/*
 * Shows the weapon mod window from two selections held by the inventory model, a slot and a mod,
 * and builds its widget trees. Clicks on tabs and cells only change the model; the subscriptions
 * made in Bind then redraw the grid through Refresh and the details through UpdateSelectionView.
 * Fitting and upgrading change a mod without changing which one is selected, so those paths call
 * both redraws themselves. The build functions register widgets under roles and states that the
 * presenter looks up later, so the two halves must agree on the role, the state and the component
 * that holds them.
 */
#include "Features/Inventory/Private/WeaponModPresenter.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Stats/StatModifier.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Inventory/InventoryModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/Private/InventoryWindowKit.h"
#include "Features/WeaponMods/WeaponModConfig.h"
#include "Features/WeaponMods/WeaponModModel.h"
#include "Game/UI/Layout.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "Game/WeaponModData.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Inventory {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
using WeaponMods::WeaponModModel;
using WeaponMods::WeaponModSlotModel;
using namespace WindowKit;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

namespace {

// Level 7 gives "7<size=60%><color=#7DD8FF>LVL". The tags are left open because the suffix ends
// the text; anything appended would take on the small blue style.
std::string LevelText(int32_t level) {
    return fmt::format("{}<size=60%><color=#7DD8FF>LVL", level);
}

// Serves both tabs and grid cells, since ModFace gives them the same roles. The icon and level go
// to the inner Item, the rarity tint to the outer view. Without a rarities config, or an entry for
// this rarity, the background colour is left as it was.
void ShowMod(StatefulComponent& view, const WeaponModModel& mod, Core::GameContext& ctx) {
    if (StatefulComponent* item = view.GetInnerComponent(InnerComponentRole::Item)) {
        StatefulUISupport::SetImage(*item, ImageRole::Icon, mod.GetIconKey(), ctx);
        item->SetText(TextRole::Level, LevelText(mod.Level()));
    }
    if (const auto* rarities = ctx.Find<UI::RaritiesConfig>())
        if (auto found = rarities->find(static_cast<Rarity>(mod.RarityValue())); found != rarities->end())
            Tint(view, ImageRole::Background, found->second.color);
}

}  // namespace

// Returns before wiring anything if the view, the player model or the inventory model is absent,
// which is why the handlers use player_ and inventory_ without checking them. The redraws are not
// called directly here; they run from the handlers registered below.
void WeaponModPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    auto* players = context.Find<PlayerRepository>();
    player_ = players != nullptr ? players->model : nullptr;
    inventory_ = context.Find<InventoryModel>();
    if (root.view == nullptr || player_ == nullptr || inventory_ == nullptr)
        return;
    StatefulComponent& window = *root.view;
    UI::UIExtensions::BindCloseButtons(*this, context);
    OnClick(window, ButtonRole::Equip, [this] { ToggleFit(); });
    OnClick(window, ButtonRole::Upgrade, [this] {
        // Nothing is selected when the player owns no mod of the slot's type.
        if (WeaponModModel* mod = inventory_->selectedModModel.Value())
            mod->TryUpgrade(*ctx);
        // The selected pointer is the same after an upgrade, so the views are redrawn by hand: the
        // details for level, cost and stats, the grid for the level text and a sort order that may
        // have shifted.
        UpdateSelectionView();
        Refresh();
    });
    Subscribe<WeaponModModel*>(inventory_->selectedModModel,
                               [this](WeaponModModel* const&, WeaponModModel* const&) {
                                   UpdateSelectionView();
                                   Refresh();
                               });
    Subscribe<WeaponModSlotModel*>(
        inventory_->selectedSlotModel,
        [this](WeaponModSlotModel* const&, WeaponModSlotModel* const&) { Refresh(); });
    // The upgrade cost is coloured against the player's resources, so a change in them needs the
    // details redrawn. The grid shows nothing that depends on resources and is left alone.
    Subscribe<void>(GameResources::ResourcesRepository::Of(context), [this] { UpdateSelectionView(); });

    if (StatefulUI::ContainerReference* tabs = window.GetContainer(ContainerRole::Filters))
        tabs->container->SetData(
            context, static_cast<int32_t>(player_->weaponModSlotModels.size()),
            [this](StatefulComponent& tab, int32_t index) {
                // A raw pointer into the player model's list, kept by the handlers below; it is
                // valid only as long as the model keeps that slot.
                WeaponModSlotModel* slot = player_->weaponModSlotModels[static_cast<size_t>(index)].get();
                // The handler ignores the flag's values and lets SetUpModSlot read the slot again,
                // so one path covers both fitting and removing.
                Subscribe<bool>(*slot->data->equipped, [this, slot, view = &tab](const bool&, const bool&) {
                    SetUpModSlot(*view, *slot);
                });
                SetInnerState(tab, InnerComponentRole::Mention,
                              slot->showNotification ? StateRole::Active : StateRole::Inactive);
                // Each tab compares the new selection with its own slot by address, so the tab
                // that loses the selection clears itself without knowing which one gained it.
                Subscribe<WeaponModSlotModel*>(
                    inventory_->selectedSlotModel,
                    [slot, view = &tab](WeaponModSlotModel* const&, WeaponModSlotModel* const& now) {
                        view->SetState(now == slot ? StateRole::Selected : StateRole::NotSelected);
                    });
                OnClick(tab, ButtonRole::ItemAction,
                        [this, slot] { inventory_->SetModType(*ctx, *slot, false); });
            },
            true);
}

// One button does both jobs, choosing by the mod's current flag. The flag is read before the
// change, and the redraws come after it so that they show the new state.
void WeaponModPresenter::ToggleFit() {
    WeaponModModel* mod = inventory_->selectedModModel.Value();
    if (mod == nullptr)
        return;
    if (mod->equipped)
        player_->UnequipMod(*mod);
    else
        player_->EquipMod(*mod);
    UpdateSelectionView();
    Refresh();
}

// Equipped shows the tab's inner Item and Default hides it, so an empty slot needs no new icon or
// level. If no owned mod matches modId, the lookup gives null and the item's picture is not
// updated. The slot's own icon is set in either case.
void WeaponModPresenter::SetUpModSlot(StatefulComponent& tab, WeaponModSlotModel& slot) {
    tab.SetState(slot.equipped ? StateRole::Equipped : StateRole::Default);
    if (slot.equipped)
        if (WeaponModModel* mod = player_->GetWeaponModModel(slot.modId))
            ShowMod(tab, *mod, *ctx);
    StatefulUISupport::SetImage(tab, ImageRole::SlotIcon, slot.staticData->iconKey, *ctx);
}

// Rebuilds the whole grid: picks the owned mods of the selected slot's type, sorts them, fills one
// cell for each, then pads with empty cells. With no slot selected the list stays empty and the
// grid is all padding.
void WeaponModPresenter::Refresh() {
    if (view == nullptr || view->view == nullptr)
        return;
    StatefulUI::ContainerReference* grid = view->view->GetContainer(ContainerRole::Items);
    WeaponModSlotModel* slot = inventory_->selectedSlotModel.Value();
    if (grid == nullptr)
        return;
    std::vector<WeaponModModel*> mods;
    if (slot != nullptr)
        for (const auto& mod : player_->weaponModModels)
            if (mod->type == slot->type)
                mods.push_back(mod.get());
    // Mods that compare equal keep their order from the player's list, so they do not swap places
    // from one redraw to the next.
    std::stable_sort(mods.begin(), mods.end(),
                     [](const WeaponModModel* a, const WeaponModModel* b) { return a->CompareTo(*b) < 0; });
    WeaponModModel* selected = inventory_->selectedModModel.Value();
    grid->container->SetData(
        *ctx, static_cast<int32_t>(mods.size()),
        [this, &mods, selected](StatefulComponent& cell, int32_t index) {
            WeaponModModel* mod = mods[static_cast<size_t>(index)];
            SetInnerState(cell, InnerComponentRole::Mention, StateRole::Inactive);
            // Here Equipped does not mean that the mod is fitted: ModFace ties this state to
            // showing the inner Item, so each cell holding a mod needs it. Selected and
            // NotSelected drive a different object, the frame, and so do not undo it.
            cell.SetState(StateRole::Equipped);
            SetInnerState(cell, InnerComponentRole::Item, StateRole::Active);
            cell.SetState(mod == selected ? StateRole::Selected : StateRole::NotSelected);
            ShowMod(cell, *mod, *ctx);
            // The click only moves the selection in the model; the subscription in Bind then
            // redraws both the grid and the details.
            OnClick(cell, ButtonRole::ItemAction, [this, mod] {
                PlayClick(*ctx);
                inventory_->SetModModel(mod);
            });
        },
        true);
    // With 5 mods, 12 - 5 leaves 7 empty cells. With 12 the result is 0 and with 15 it is -3, and
    // neither adds padding.
    const int32_t free = GridCells - static_cast<int32_t>(mods.size());
    if (free > 0)
        grid->container->SetData(
            *ctx, free,
            [](StatefulComponent& cell, int32_t) {
                // Default hides the inner Item and NotSelected hides the frame, which leaves a
                // bare background. The click handler does nothing, so tapping an empty cell keeps
                // the current selection.
                cell.SetState(StateRole::Default);
                cell.SetState(StateRole::Inactive);
                cell.SetState(StateRole::NotSelected);
                OnClick(cell, ButtonRole::ItemAction, [] {});
            },
            false);
}

// Writes to two components, matching how BuildWeaponModWindow registers them: the window has the
// icon, title, rarity, level and fitted state, while the inner panel has its visibility, the
// upgrade cost and the stat rows. Moving a widget between the two builders means changing the
// target here too.
void WeaponModPresenter::UpdateSelectionView() {
    if (view == nullptr || view->view == nullptr)
        return;
    StatefulComponent& window = *view->view;
    StatefulComponent* panel = window.GetInnerComponent(InnerComponentRole::Item);
    WeaponModModel* mod = inventory_->selectedModModel.Value();
    if (panel == nullptr)
        return;
    // Inactive hides the panel's whole body, so the previous mod's texts can stay in place unseen
    // until another mod is selected.
    if (mod == nullptr) {
        panel->SetState(StateRole::Inactive);
        return;
    }
    window.SetState(mod->equipped ? StateRole::Equipped : StateRole::Default);
    panel->SetState(StateRole::Active);
    StatefulUISupport::SetImage(window, ImageRole::Icon, mod->GetIconKey(), *ctx);
    window.SetText(TextRole::Title, mod->staticData->name);
    std::string rarity;
    // If no name matches the mod's rarity value, the string stays empty and the phrase is looked
    // up with an empty key.
    for (const auto& entry : RarityNames)
        if (static_cast<int32_t>(entry.value) == mod->RarityValue())
            rarity = entry.name;
    std::string upper = rarity;
    // Phrase keys are upper case, so a name spelt "Rare" would be looked up as "RARE". The
    // unsigned char parameter matters because std::toupper is undefined for negative values other
    // than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    window.SetText(TextRole::Rarity, StatefulUI::LocalizationUtils::GetPhrase(upper, rarity));
    const std::string max = StatefulUI::LocalizationUtils::GetPhrase("MAX", "MAX");
    // Level 3 of 10 reads "LEVEL 3/10" when the phrase is "LEVEL"; at the top level the MAX phrase
    // replaces the whole text.
    window.SetText(TextRole::Level,
                   mod->IsMaxLevel()
                       ? max
                       : fmt::format("{} {}/{}", StatefulUI::LocalizationUtils::GetPhrase("LEVEL", "LEVEL"),
                                     mod->Level(), mod->MaxLevel()));
    // The cost is requested only below the top level; at the top the label repeats the MAX phrase.
    if (mod->IsMaxLevel()) {
        panel->SetText(TextRole::UpgradeCost, max);
    } else {
        // Keep this local in scope until the label has been set, since the coloured text is built
        // from the cost it holds.
        const GameResources::RentedCost cost{mod->GetUpgradeCost()};
        panel->SetText(TextRole::UpgradeCost,
                       GameResources::ToColoredCost(*cost.cost, GameResources::ResourcesRepository::Of(*ctx),
                                                    true, false)
                           .View());
    }
    if (StatefulUI::ContainerReference* stats = panel->GetContainer(ContainerRole::Stats)) {
        const auto* configs = ctx->Find<UI::StatsConfig>();
        stats->container->SetData(
            *ctx, static_cast<int32_t>(mod->statModifiers.size()),
            [this, mod, configs](StatefulComponent& row, int32_t index) {
                const Core::StatModifier& modifier = *mod->statModifiers[static_cast<size_t>(index)];
                // Without a config entry the row still gets its value below, but its title and
                // icon are not set.
                if (configs != nullptr)
                    if (auto found = configs->find(static_cast<Core::StatType>(modifier.statType));
                        found != configs->end()) {
                        row.SetText(TextRole::Title, StatefulUI::LocalizationUtils::GetPhrase(
                                                         found->second.localizationKey, modifier.name));
                        StatefulUISupport::SetImage(row, ImageRole::Icon, found->second.icon, *ctx);
                    }
                const std::string now = modifier.ToString();
                // The value is previewed one level up: a mod at level 4 asks for level 5.
                const std::string next = modifier.NextLevelValue(mod->Level() + 1);
                // The formatted texts are compared, so a change too small to show counts as none.
                // "5%" growing to "6%" reads "5%> <color=#03D470> 6%"; Base modifiers and
                // unchanged ones show just the current text.
                row.SetText(TextRole::Value, modifier.type != Core::StatModType::Base && now != next
                                                 ? now + "> <color=#03D470> " + next
                                                 : now);
            },
            true);
    }
}

namespace {

Engine::Button& CaptionButton(StatefulUI::ViewBuilder& view, ButtonRole role, const char* name,
                              const char* caption, Engine::Transform* parent) {
    Engine::Button& button = view.Button(role, name, parent);
    button.targetGraphic = &UI::Fill(button.gameObject(), Looks::Accent);
    UI::Label(button.transform(), caption, 24.0f, Looks::TextDark);
    return button;
}

// The face shared by tabs and grid cells. Its two state pairs act on separate objects: Selected
// and NotSelected on the frame, Equipped and Default on the inner Item. That lets a caller set one
// of each pair together.
void ModFace(StatefulUI::ViewBuilder& view, Engine::Vector2 size) {
    Layout::Pin(view.root(), Layout::TopLeft, size);
    Engine::Image& background = view.Image(ImageRole::Background, "Background");
    background.color = Looks::Row;
    Layout::Stretch(background.gameObject());
    StatefulComponent& item = view.Inner(InnerComponentRole::Item, "Item");
    Layout::Stretch(item.gameObject());
    StatefulUI::ViewBuilder face(item);
    Engine::Image& icon = face.Image(ImageRole::Icon, "Icon");
    Layout::Stretch(icon.gameObject(), 14.0f);
    Engine::RichText& level = face.Text(TextRole::Level, "Level");
    // The offset is half the strip's height, 12 for 24 here and 3 for 6 on the frame below, so
    // change the two numbers together.
    Layout::Pin(level.gameObject(), Layout::Bottom, {size.x, 24.0f}, {0.0f, 12.0f});
    UI::Style(level, 18.0f, Looks::Text, true);
    // Refresh sets Active on the inner Item, so the state is declared here although no object is
    // shown or hidden by it.
    face.State(StateRole::Active);
    StatefulComponent& mention = view.Inner(InnerComponentRole::Mention, "Mention");
    Layout::Pin(mention.gameObject(), Layout::TopRight, {20.0f, 20.0f}, {-12.0f, -12.0f});
    StatefulUI::ViewBuilder mark(mention);
    Engine::GameObject& dot = mark.Panel("Dot");
    Layout::Stretch(dot);
    UI::Fill(dot, Looks::Accent);
    UI::ShowIn(mark, StateRole::Active, StateRole::Inactive, dot);
    Engine::Button& tap = view.Button(ButtonRole::ItemAction, "ItemAction");
    Layout::Stretch(tap.gameObject());
    Engine::GameObject& frame = view.Panel("Frame");
    Layout::Pin(frame, Layout::Bottom, {size.x, 6.0f}, {0.0f, 3.0f});
    UI::Fill(frame, Looks::Accent);
    UI::ShowIn(view, StateRole::Selected, StateRole::NotSelected, frame);
    UI::ShowIn(view, StateRole::Equipped, StateRole::Default, item.gameObject());
}

}  // namespace

void BuildWeaponModTab(Engine::GameObject& root) {
    StatefulUI::ViewBuilder tab(root);
    ModFace(tab, {120.0f, 120.0f});
    Engine::Image& slot = tab.Image(ImageRole::SlotIcon, "SlotIcon");
    Layout::Pin(slot.gameObject(), Layout::TopLeft, {34.0f, 34.0f}, {22.0f, -22.0f});
}

// Inactive is declared on top of the shared face because Refresh sets it on padding cells; tabs
// are never given it by this presenter.
void BuildWeaponModCell(Engine::GameObject& root) {
    StatefulUI::ViewBuilder cell(root);
    ModFace(cell, {120.0f, 120.0f});
    cell.State(StateRole::Inactive);
}

void BuildWeaponModWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {1200.0f, 700.0f});
    Engine::Button& close = view.Button(ButtonRole::Close, "Close", panel);
    Layout::Pin(close.gameObject(), Layout::TopRight, {60.0f, 60.0f}, {-40.0f, -40.0f});
    close.targetGraphic = &UI::Fill(close.gameObject(), Looks::Close);
    UI::Label(close.transform(), "", 36.0f, Looks::Text).SetText("X");
    StatefulUI::ContainerView& tabs =
        view.Container(ContainerRole::Filters, "Filters", WeaponModPresenter::TabKey, panel);
    // In a panel 1200 by 700 these insets leave 530 by 120, one row of tabs. Four tabs of 120 with
    // three gaps of 12 take 516.
    Layout::Stretch(tabs.gameObject(), {.left = 30.0f, .top = 30.0f, .right = 640.0f, .bottom = 550.0f});
    Layout::Grid(tabs.gameObject(), {120.0f, 120.0f}, {12.0f, 0.0f});
    StatefulUI::ContainerView& grid =
        view.Container(ContainerRole::Items, "Items", WeaponModPresenter::CellKey, panel);
    // The area is 530 by 490, which fits four cells across (516) and three rows (384), exactly the
    // 12 of GridCells. A fourth row would need 516 in height and not fit.
    Layout::Stretch(grid.gameObject(), {.left = 30.0f, .top = 180.0f, .right = 640.0f, .bottom = 30.0f});
    Layout::Grid(grid.gameObject(), {120.0f, 120.0f}, {12.0f, 12.0f});

    // The selected mod's details.
    StatefulComponent& details = view.Inner(InnerComponentRole::Item, "Details", panel);
    Layout::Stretch(details.gameObject(), {.left = 600.0f, .top = 100.0f, .right = 30.0f, .bottom = 30.0f});
    StatefulUI::ViewBuilder info(details);
    Engine::GameObject& body = info.Panel("Body");
    Layout::Stretch(body);
    // Everything in the details hangs under this body, so the panel's single Active or Inactive
    // state shows or hides it all, buttons included.
    UI::ShowIn(info, StateRole::Active, StateRole::Inactive, body);
    // Built through the window's builder but parented to the body: it hides with the details,
    // while its role is found on the window, where UpdateSelectionView sets it.
    Engine::Image& icon = view.Image(ImageRole::Icon, "Icon", {}, &body.transform());
    Layout::Pin(icon.gameObject(), Layout::TopLeft, {140.0f, 140.0f}, {80.0f, -80.0f});
    Engine::RichText& title = view.Text(TextRole::Title, "Title", {}, &body.transform());
    Layout::Pin(title.gameObject(), Layout::TopLeft, {380.0f, 40.0f}, {360.0f, -40.0f});
    UI::Style(title, 30.0f, Looks::Accent, false);
    Engine::RichText& rarity = view.Text(TextRole::Rarity, "Rarity", {}, &body.transform());
    Layout::Pin(rarity.gameObject(), Layout::TopLeft, {380.0f, 34.0f}, {360.0f, -85.0f});
    UI::Style(rarity, 22.0f, Looks::Text, false);
    Engine::RichText& level = view.Text(TextRole::Level, "Level", {}, &body.transform());
    Layout::Pin(level.gameObject(), Layout::TopLeft, {380.0f, 34.0f}, {360.0f, -125.0f});
    UI::Style(level, 22.0f, Looks::Text, false);
    // Registered through the panel's builder, unlike the texts above, because the stat rows are
    // looked up on the panel.
    StatefulUI::ContainerView& stats =
        info.Container(ContainerRole::Stats, "Stats", "Inventory/ItemStatRow", &body.transform());
    Layout::Stretch(stats.gameObject(), {.left = 0.0f, .top = 170.0f, .right = 0.0f, .bottom = 110.0f});
    Layout::Column(stats.gameObject(), 6.0f);
    Engine::Button& fit = CaptionButton(view, ButtonRole::Equip, "Equip", "EQUIP", &body.transform());
    Layout::Pin(fit.gameObject(), Layout::BottomLeft, {220.0f, 70.0f}, {120.0f, 45.0f});
    // Covers the EQUIP caption while the window is in the Equipped state. It is a face on the same
    // button, not a second one, so ToggleFit handles both captions.
    Engine::GameObject& remove = view.Panel("Unequip", &fit.transform());
    Layout::Stretch(remove);
    UI::Fill(remove, Looks::Row);
    UI::Label(remove.transform(), "UNEQUIP", 24.0f, Looks::Text);
    UI::ShowIn(view, StateRole::Equipped, StateRole::Default, remove);
    Engine::Button& upgrade = view.Button(ButtonRole::Upgrade, "Upgrade", &body.transform());
    Layout::Pin(upgrade.gameObject(), Layout::BottomRight, {300.0f, 70.0f}, {-160.0f, 45.0f});
    upgrade.targetGraphic = &UI::Fill(upgrade.gameObject(), Looks::Accent);
    // The button belongs to the window, where Bind looks for it, but its cost text belongs to the
    // panel, where UpdateSelectionView writes it.
    Engine::RichText& cost = info.Text(TextRole::UpgradeCost, "UpgradeCost", {}, &upgrade.transform());
    Layout::Stretch(cost.gameObject());
    UI::Style(cost, 20.0f, Looks::TextDark, true);
}

}  // namespace Orvane::Features::Inventory
