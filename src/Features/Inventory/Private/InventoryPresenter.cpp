/*
 * Runs the inventory window: it ties buttons, counters, equipment slots, filters, stats and the
 * item grid to the inventory and player models. Bind registers handlers and subscriptions once the
 * models are found; after that, clicks mostly change a model, and the model's signals lead back to
 * RefreshItemView, UpdateSlotView or OnTrashMode. Grid cells and worn items are both filled by
 * SetupItemView. Its subscriptions are stored in the item and not in the presenter, so Close has
 * to dispose of them separately.
 */
#include "Features/Inventory/Private/InventoryPresenter.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringUtils.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/AB/ABModel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Inventory/InventoryData.h"
#include "Features/Inventory/InventoryModel.h"
#include "Features/Inventory/InventoryViewCommand.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/Private/InventoryWindowKit.h"
#include "Features/Inventory/Private/ItemPresenter.h"
#include "Features/Items/IRecycleWindow.h"
#include "Game/IMountState.h"
#include "Game/ItemDataModel.h"
#include "Game/PlaySoundCommand.h"
#include "Game/UI/Layout.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/RoleUtils.h"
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
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

using namespace WindowKit;

namespace {

// Turns a role name from the slot data into the role's value by walking the option list; position
// and value may differ, hence the second lookup. An unknown name gives 0, and UpdateSlotView stops
// when no component answers to the role.
int32_t InnerRoleNamed(std::string_view name) {
    const StatefulUI::RoleKind kind = StatefulUI::RoleUtils::InnerComponentRoleType();
    const auto options = StatefulUI::RoleUtils::GetOptions(kind);
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] == name)
            return StatefulUI::RoleUtils::GetValue(kind, static_cast<int32_t>(i));
    return 0;
}

constexpr std::array<std::string_view, 3> Counters{"Money", "ItemToken", "Hard"};
// -1 stands for all items, the others are item type values. RefreshItemView finds the toggle of a
// filter at index filter + 1, so the list has to start at -1 and run on without gaps.
constexpr std::array<int32_t, 7> Filters{-1, 0, 1, 2, 3, 4, 5};

}  // namespace

// The argument plays no part: the answer is Inactive for any value.
StateRole InventoryPresenter::GetStateRole(int32_t) {
    return StateRole::Inactive;
}

void InventoryPresenter::Open(Core::GameContext& context) {
    BasePresenter::Open(context);
    Preview(context, InventoryCommandType::Open);
}

void InventoryPresenter::Close(Core::GameContext& context) {
    BasePresenter::Close(context);
    // The cells go back to their pool: no item may write into them any more.
    if (player_ != nullptr)
        for (const auto& item : player_->itemModels) {
            item->subFromInventory1.Dispose();
            item->subFromInventory2.Dispose();
            item->subFromInventory3.Dispose();
        }
    Preview(context, InventoryCommandType::Close);
    if (inventory_ != nullptr)
        inventory_->ShownItems(context);
}

void InventoryPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    auto* players = context.Find<PlayerRepository>();
    player_ = players != nullptr ? players->model : nullptr;
    inventory_ = context.Find<InventoryModel>();
    // Without a view or the models nothing below is bound. player_ and inventory_ may stay null
    // then, which is why Close tests them again.
    if (root.view == nullptr || player_ == nullptr || inventory_ == nullptr || inventory_->data == nullptr)
        return;
    StatefulComponent& window = *root.view;
    Core::GameContext* ctx = &context;
    InventoryModel* inventory = inventory_;
    PlayerModel* player = player_;

    OnClick(window, ButtonRole::Close, [this, ctx, inventory] {
        PlayClick(*ctx);
        if (auto* module = ctx->Find<UI::UIModule>())
            module->Close(*this, *ctx);
        // Leaves trash mode through the same call as the Recycle button. The check keeps a normal
        // close from making that call.
        if (inventory->TrashMode())
            inventory->SetTrashDisposeMode();
    });
    OnClick(window, ButtonRole::Stats, [ctx] {
        if (auto* module = ctx->Find<UI::UIModule>())
            module->Open("Stats", *ctx);
    });
    OnClick(window, ButtonRole::Recycle, [ctx, inventory] {
        inventory->SetTrashDisposeMode();
        PlayClick(*ctx);
    });
    OnClick(window, ButtonRole::Select, [ctx, inventory, player] {
        PlayClick(*ctx);
        // Marks are drawn only when a cell is set up or tapped, so a change to many items at once
        // needs the Update that follows to show in the grid.
        inventory->AddAllUnequippedToTrash(*player);
        inventory->Update();
    });
    OnClick(window, ButtonRole::Disassemble, [ctx, inventory] {
        PlayClick(*ctx);
        // The window is handed the list before ClearTrash runs; in the other order the items
        // picked for recycling would already be gone from it.
        UI::Open<Items::IRecycleWindow>(*ctx, inventory->itemsToRecycle, true);
        inventory->ClearTrash();
        inventory->Update();
    });
    Subscribe<bool>(inventory->canRecycle, [view = &window](const bool&, const bool& can) {
        SetInteractable(*view, ButtonRole::Disassemble, can);
    });

    if (StatefulUI::ContainerReference* resources = window.GetContainer(ContainerRole::Resources))
        resources->container->SetData(
            context, static_cast<int32_t>(Counters.size()),
            [this](StatefulComponent& element, int32_t index) {
                UpdateCounter(element, Counters[static_cast<size_t>(index)]);
            },
            true);

    for (const auto& slot : player->slotModels) {
        ItemSlotModel* model = slot.get();
        // Each slot is redrawn by its own subscription, so equipping one item does not rebuild the
        // other slots.
        Subscribe<bool>(*model->data->equipped, [this, model](const bool&, const bool& equipped) {
            UpdateSlotView(equipped, *model);
        });
    }

    if (StatefulUI::ContainerReference* filters = window.GetContainer(ContainerRole::Filters)) {
        filters->container->SetData(
            context, static_cast<int32_t>(Filters.size()),
            [this](StatefulComponent& toggle, int32_t index) {
                BindFilterToggle(Filters[static_cast<size_t>(index)], toggle);
            },
            true);
        // Toggles only write the filter into the model; the grid and the highlight follow from
        // here, so a filter set from elsewhere is shown as well.
        Subscribe<int32_t>(*inventory->data->filter,
                           [this](const int32_t&, const int32_t& filter) { RefreshItemView(filter); });
    }
    // A refresh without a change of filter, such as after the trash is emptied, reads the current
    // filter from the model again.
    Subscribe<bool>(inventory->update,
                    [this, inventory](const bool&, const bool&) { RefreshItemView(inventory->Filter()); });

    struct StatBox {
        InnerComponentRole role;
        const char* title;
        const char* icon;
        Core::StatType stat;
        bool dps;  // the DPS estimate rather than a stat
    };
    // The first box reads player->dps, so its Damage entry is not used. For the others the stat is
    // looked up by its number, and one the player lacks leaves a box with title and icon but no
    // value.
    for (const StatBox& box :
         {StatBox{InnerComponentRole::FirstStat, "DPS", "dps_icon", Core::StatType::Damage, true},
          StatBox{InnerComponentRole::SecondStat, "HP", "Health", Core::StatType::Health, false},
          StatBox{InnerComponentRole::ThirdStat, "REGEN", "Health_Regen", Core::StatType::Regen, false},
          StatBox{InnerComponentRole::FourthStat, "DEFENSE", "InvDefenseStat", Core::StatType::Defense,
                  false}}) {
        StatefulComponent* shown = window.GetInnerComponent(box.role);
        if (shown == nullptr)
            continue;
        shown->SetText(TextRole::Title, box.title);
        StatefulUISupport::SetImage(*shown, ImageRole::Icon, box.icon, context);
        const auto show = [shown](const double&, const double& value) {
            shown->SetText(TextRole::Value, Core::FloatExtension::Format(value));
        };
        Core::Stat* stat = nullptr;
        if (box.dps)
            Subscribe<double>(player->dps, show);
        else if (Core::TryGetValue(player->stats, static_cast<int32_t>(box.stat), stat) && stat != nullptr)
            Subscribe<double>(*stat, show);
    }

    Subscribe<bool>(*inventory->data->recycle, [this](const bool&, const bool& on) { OnTrashMode(on); });
}

void InventoryPresenter::OnTrashMode(bool on) {
    StatefulComponent& window = *view->view;
    // Turning the mode off drops the items that were marked but not disassembled, and the Update
    // redraws their cells without the mark.
    if (!on) {
        inventory_->ClearTrash();
        inventory_->Update();
    }
    if (StatefulUI::ButtonReference* mount = window.GetButton(ButtonRole::Mount)) {
        const auto* bike = ctx->Find<Game::IMountState>();
        const auto* ab = ctx->Find<AB::ABModel>();
        const bool garage = bike != nullptr && bike->IsGarageRenovated();
        // The button needs a renovated garage, trash mode off and a test variant other than D. A
        // missing bike state hides it, whereas a missing test model does not: a renovated garage
        // without one still shows the button.
        const bool shown = garage && (ab == nullptr || ab->GetVariant("WithBikeBlackMarket") != "D") && !on;
        if (Engine::Button* button = mount->Button.Get())
            button->gameObject().SetActive(shown);
        Core::GameContext* context = ctx;
        OnClick(window, ButtonRole::Mount, [context] {
            PlayClick(*context);
            if (auto* module = context->Find<UI::UIModule>())
                module->Open("Mount", *context);
            Preview(*context, InventoryCommandType::OpenMount);
        });
    }
    window.SetState(on ? StateRole::Recycle : StateRole::Default);
}

void InventoryPresenter::BindFilterToggle(int32_t filter, StatefulComponent& toggle) {
    // Sets one state of each pair the toggle knows: highlight, and caption or icon. ALL starts out
    // highlighted; RefreshItemView then sets the highlight by the actual filter. A category
    // without a config entry gets no icon but still filters.
    if (filter == -1) {
        toggle.SetState(StateRole::Active);
        toggle.SetState(StateRole::Main);
    } else {
        toggle.SetState(StateRole::Inactive);
        toggle.SetState(StateRole::Default);
        const auto* categories = ctx->Find<UI::CategoriesConfig>();
        if (categories != nullptr)
            if (auto found = categories->find(filter); found != categories->end())
                StatefulUISupport::SetImage(toggle, ImageRole::Icon, found->second.icon, *ctx);
    }
    InventoryModel* inventory = inventory_;
    OnClick(toggle, ButtonRole::ItemAction, [inventory, filter, context = ctx] {
        PlayClick(*context);
        inventory->SetFilter(filter);
    });
}

void InventoryPresenter::RefreshItemView(int32_t filter) {
    StatefulComponent& window = *view->view;
    StatefulUI::ContainerReference* grid = window.GetContainer(ContainerRole::Inventory);
    StatefulUI::ContainerReference* filters = window.GetContainer(ContainerRole::Filters);
    if (grid == nullptr || filters == nullptr)
        return;
    std::vector<Items::ItemModel*> shown;
    // Worn items are left out because they appear in their slots. With filter 2, only unequipped
    // items whose type value is 2 remain.
    for (const auto& item : player_->itemModels)
        if (!item->equipped && (filter == -1 || static_cast<int32_t>(item->staticData->type) == filter))
            shown.push_back(item.get());
    // A stable sort keeps items that compare equal in the player's own order, so they do not
    // change places from one refresh to the next.
    std::stable_sort(shown.begin(), shown.end(), Items::ItemOrder);

    const auto& toggles = filters->container->instances;
    for (int32_t i = 0; i < toggles.length; ++i)
        if (StatefulComponent* toggle = toggles.data[i].Get())
            toggle->SetState(i == filter + 1 ? StateRole::Active : StateRole::Inactive);

    grid->container->SetData(
        *ctx, static_cast<int32_t>(shown.size()),
        [this, &shown](StatefulComponent& cell, int32_t index) {
            Items::ItemModel& item = *shown[static_cast<size_t>(index)];
            SetupItemView(cell, item, item.Level() > 0);
        },
        true);
    // The grid is padded with empty cells up to GridCells. With that many items or more nothing is
    // added, and the grid simply grows. The last argument differs from the call above: false adds
    // to the cells already there, where true starts afresh.
    const int32_t free = GridCells - static_cast<int32_t>(shown.size());
    if (free > 0)
        grid->container->SetData(
            *ctx, free, [this](StatefulComponent& cell, int32_t) { FillFreeSlot(cell); }, false);
}

void InventoryPresenter::FillFreeSlot(StatefulComponent& cell) {
    // Inactive hides the content and Default the trash mark; a reused cell may have had both
    // showing. The badges lie outside the content and are switched off one by one, and the empty
    // handler takes the place of an earlier item's tap.
    cell.SetState(StateRole::Inactive);
    cell.SetState(StateRole::Default);
    SetInnerState(cell, InnerComponentRole::NewItem, StateRole::Inactive);
    SetInnerState(cell, InnerComponentRole::Mention, StateRole::Inactive);
    OnClick(cell, ButtonRole::ItemAction, [] {});
}

void InventoryPresenter::SetupItemView(StatefulComponent& cell, Items::ItemModel& item, bool withLevel) {
    // Default first removes an old trash mark, Active shows the content, and the last state puts
    // the mark back if this item is in the trash.
    cell.SetState(StateRole::Default);
    cell.SetState(StateRole::Active);
    cell.SetState(item.inTrash ? StateRole::Recycle : StateRole::Default);
    // The item keeps one subscription of each kind, and the callback holds a bare pointer to the
    // cell. The old one is dropped before the new one is made, so an item writes to one cell at a
    // time and the latest setup wins.
    item.subFromInventory3.Dispose();
    item.subFromInventory3 =
        item.data->level->Subscribe([view = &cell, withLevel](const int32_t&, const int32_t& level) {
            // Level 7 reads as the number in full size followed by LVL at 60 percent and in its
            // own colour. Without a level the text is emptied, which also removes what a reused
            // cell showed before.
            view->SetText(TextRole::Level,
                          withLevel ? fmt::format("{}<size=60%><color=#7DD8FF>LVL", level) : std::string());
        });
    if (cell.HasImage(ImageRole::Icon))
        StatefulUISupport::SetImage(cell, ImageRole::Icon, item.staticData->icon, *ctx);
    const auto* rarities = ctx->Find<UI::RaritiesConfig>();
    // Tiers count from 1 and rarities from 0: tier 1 gives 0 and tier 5 gives 4. Anything below or
    // above is held within 0 to 15, so tier 20 gives 15, while the Roman numeral still shows the
    // real tier.
    const auto rarity = static_cast<Rarity>(std::clamp(item.Tier() - 1, 0, 15));
    if (rarities != nullptr)
        if (auto found = rarities->find(rarity); found != rarities->end()) {
            Tint(cell, ImageRole::Background, found->second.color);
            TintText(cell, TextRole::Tier, found->second.color);
        }
    SetInnerState(cell, InnerComponentRole::Stars, StateRole::Inactive);
    cell.SetText(TextRole::Tier, Core::StringUtils::GetRoman(item.Tier()));
    OnClick(cell, ButtonRole::ItemAction,
            [this, view = &cell, model = &item] { OnItemClick(*view, *model); });

    // Disposed of outside the condition, so an item that moves from one kind of display to the
    // other does not keep the badge subscription of the first. With a level the cell follows
    // canUpgrade and hides NEW; without one it follows newItem and hides Mention.
    item.subFromInventory1.Dispose();
    if (withLevel) {
        item.subFromInventory1 = item.canUpgrade.Subscribe([view = &cell](const bool&, const bool& can) {
            SetInnerState(*view, InnerComponentRole::Mention, can ? StateRole::Active : StateRole::Inactive);
        });
        SetInnerState(cell, InnerComponentRole::NewItem, StateRole::Inactive);
    }
    item.subFromInventory2.Dispose();
    if (!withLevel) {
        item.subFromInventory2 =
            item.data->newItem->Subscribe([view = &cell](const bool&, const bool& fresh) {
                SetInnerState(*view, InnerComponentRole::NewItem,
                              fresh ? StateRole::Active : StateRole::Inactive);
            });
        SetInnerState(cell, InnerComponentRole::Mention, StateRole::Inactive);
    }
}

void InventoryPresenter::OnItemClick(StatefulComponent& cell, Items::ItemModel& item) {
    PlayClick(*ctx);
    // In trash mode a tap toggles the mark in the model and on this one cell, without rebuilding
    // the grid. A worn item cannot be marked, so its tap opens the item window even then.
    if (inventory_->TrashMode() && !item.equipped) {
        if (inventory_->InTrash(item)) {
            inventory_->RemoveFromTrash(item);
            cell.SetState(StateRole::Default);
        } else {
            inventory_->AddToTrash(item);
            cell.SetState(StateRole::Recycle);
        }
        return;
    }
    if (auto* presenter = UI::FindWindow<ItemPresenter>(*ctx)) {
        // The presenter is told which item to show before the window is opened.
        presenter->model = &item;
        if (auto* module = ctx->Find<UI::UIModule>())
            module->Open(ItemPresenter::WindowKey, *ctx);
    }
}

void InventoryPresenter::UpdateSlotView(bool equipped, ItemSlotModel& slot) {
    StatefulComponent* shown = view->view->GetInnerComponent(InnerRoleNamed(slot.staticData->role));
    if (shown == nullptr)
        return;
    StatefulUISupport::SetImage(*shown, ImageRole::SlotIcon, slot.staticData->slotIcon, *ctx);
    shown->SetState(equipped ? StateRole::Equipped : StateRole::Default);
    // The pop-up plays once: the flag is reset without notifying, so its watchers are not woken by
    // the reset. The lock state is set only when no pop-up is due.
    if (slot.data->needToPresent->Value()) {
        if (StatefulUI::SequenceReference* popUp = shown->GetSequencer(StatefulUI::SequenceRole::ItemPopUp))
            popUp->Play();
        slot.data->needToPresent->SetWithoutNotify(false);
    } else {
        shown->SetState(slot.IsLocked() ? StateRole::Locked : StateRole::Unlocked);
    }
    // An empty slot has no item to look up, so GetItem is reached only for an equipped one. Worn
    // items are set up with a level, which means they can show the upgrade mark but not NEW.
    if (!equipped)
        return;
    if (StatefulComponent* item = shown->GetInnerComponent(InnerComponentRole::Item))
        SetupItemView(*item, player_->GetItem(slot.ItemId()), true);
}

// Runs once for each entry of Counters, in that order. The icon is set here a single time and is
// skipped when the resource has no static data; the number follows the resource through the
// subscription.
void InventoryPresenter::UpdateCounter(StatefulComponent& element, std::string_view resourceKey) {
    GameResources::ResourceModel& resource =
        GameResources::ResourcesRepository::Of(*ctx).ModelOf(resourceKey);
    if (element.HasImage(ImageRole::Icon) && resource.staticData != nullptr)
        StatefulUISupport::SetImage(element, ImageRole::Icon, resource.staticData->icon, *ctx);
    Subscribe<double>(*resource.data->value, [shown = &element](const double&, const double& value) {
        shown->SetText(TextRole::Value, Core::FloatExtension::Format(value));
    });
}

}  // namespace Orvane::Features::Inventory
