/*
 * Draws the merge window from the merge model and sends taps back to it. Bind empties the recipe,
 * hooks up the buttons and subscribes to the model's variables; from then on a changed slot
 * redraws one cell and the refresh signal rebuilds the whole item list. The window keeps no
 * selection of its own: a tap changes the model, and the subscriptions bring the result back to
 * the screen. The functions at the end build the window and its two kinds of cell.
 */
#include "Features/ItemsMerge/Private/ItemsMergePresenter.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringUtils.h"
#include "Engine/Text/CompositeFormat.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemModel.h"
#include "Features/ItemsMerge/ItemsMergeRepository.h"
#include "Features/ItemsMerge/MergeCells.h"
#include "Game/ItemDataModel.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UIExtensions.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::ItemsMerge {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;

namespace {

// The tags come after the number and so style only the suffix: level 7 reads as a full-size 7
// followed by a smaller, light blue LVL.
constexpr const char* LevelText = "{0}<size=60%><color=#7DD8FF>LVL";
const Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

// Without a style for the rarity both parts keep the colours they had.
void ColorFace(Core::GameContext& ctx, StatefulComponent& face, StatefulComponent& details, Game::Rarity rarity) {
    if (const Game::UI::RarityConfig* style = Cells::RarityStyle(ctx, rarity)) {
        Cells::ColorImages(face, ImageRole::Background, style->color);
        Cells::ColorImages(details, ImageRole::Detail, style->detailColor);
    }
}

// Writes the tier as a Roman numeral, 4 as IV, in the rarity's colour or in white when it has no
// style.
void DrawTier(Core::GameContext& ctx, StatefulComponent& face, Game::Rarity rarity, int32_t tier) {
    const Game::UI::RarityConfig* style = Cells::RarityStyle(ctx, rarity);
    Cells::ColorTexts(face, TextRole::Tier, style != nullptr ? style->color : White);
    face.SetText(TextRole::Tier, Core::StringUtils::GetRoman(tier));
}

}  // namespace

// Collects items into groups, sorts inside each group, then sorts the groups and joins them. With
// maxRarity 5, take A (tier 1), B (tier 3), C (same type, tier and key as A) and D (tier 5): D is
// left out, the groups are {A, C} and {B}, and the list is B, A, C. If A is already marked for
// merging, it becomes B, C, A.
std::vector<Items::ItemModel*> MergeListOrder(const std::vector<Items::ItemModel*>& items, int32_t maxRarity) {
    using GroupKey = std::tuple<Items::ItemType, int32_t, std::string>;
    std::vector<GroupKey> keys;
    std::vector<std::vector<Items::ItemModel*>> groups;
    for (Items::ItemModel* item : items) {
        if (item->Tier() == maxRarity)
            continue;
        // An item with no key counts as having an empty one, so keyless items of the same type and
        // tier share a group.
        GroupKey key{item->staticData->type, item->Tier(), item->data->key->Value().value_or("")};
        // The two vectors grow together, so a key's position is also its group's. Groups stay in
        // order of first appearance, which settles ties in the last sort.
        const auto at = std::find(keys.begin(), keys.end(), key);
        if (at == keys.end()) {
            keys.push_back(std::move(key));
            groups.push_back({item});
        } else {
            groups[static_cast<std::size_t>(at - keys.begin())].push_back(item);
        }
    }
    for (auto& group : groups)
        std::stable_sort(group.begin(), group.end(), [](const Items::ItemModel* a, const Items::ItemModel* b) {
            // Free items lead, so the ones that can still be chosen come before the disabled and
            // the already marked. Stable sorting keeps the owned order among equals.
            const bool aFree = !a->disabled.Value() && !a->markedForMerge;
            const bool bFree = !b->disabled.Value() && !b->markedForMerge;
            if (aFree != bFree)
                return aFree;
            if (a->Tier() != b->Tier())
                return a->Tier() > b->Tier();
            return a->staticData->type < b->staticData->type;
        });
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        // Calling front() is valid because a group is created with its first item in it.
        return a.front()->Tier() > b.front()->Tier();
    });
    std::vector<Items::ItemModel*> ordered;
    for (const auto& group : groups)
        ordered.insert(ordered.end(), group.begin(), group.end());
    return ordered;
}

// The handlers bound here hold references to the model and the context, so both must outlive the
// window's bindings.
void ItemsMergePresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    auto* repository = context.Find<ItemsMergeRepository>();
    if (root.view == nullptr || repository == nullptr || repository->model == nullptr)
        return;
    ItemsMergeModel& itemsMerge = *repository->model;
    // Every opening starts with an empty recipe.
    itemsMerge.ResetState(context);
    StatefulComponent& window = *root.view;
    UI::UIExtensions::BindCloseButtons(*this, context);
    Cells::OnClick(window, ButtonRole::Merge, [&itemsMerge, &context] { itemsMerge.Merge(context); });
    // CanMergeAny is read once here; RebuildList binds the button again with a fresh answer after
    // each refresh.
    Cells::OnClick(window, ButtonRole::RollTen, [&itemsMerge, &context] { itemsMerge.MergeAll(context); },
                   itemsMerge.CanMergeAny(context));
    Subscribe<bool>(itemsMerge.canMerge, [&window](const bool&, const bool& can) {
        window.SetState(can ? StateRole::Active : StateRole::Inactive);
    });

    if (StatefulUI::ContainerReference* slots = window.GetContainer(ContainerRole::Slots);
        slots != nullptr && slots->container != nullptr) {
        slots->container->SetData(
            context, static_cast<int32_t>(itemsMerge.recipeSlots.size()),
            [this, &itemsMerge, &context](StatefulComponent& cell, int32_t index) {
                // The subscription and the tap handler below refer to this slot object, so it has
                // to outlive them.
                ItemsMergeSlotModel& slot = *itemsMerge.recipeSlots[static_cast<std::size_t>(index)];
                StatefulComponent* cellView = &cell;
                Subscribe<bool>(slot.showItem, [this, &itemsMerge, cellView, &slot, &context](const bool&,
                                                                                              const bool&) {
                    SetUpRecipeSlot(itemsMerge, *cellView, slot, context, false);
                });
                if (StatefulComponent* face = cell.GetInnerComponent(InnerComponentRole::Item))
                    Cells::OnClick(*face, ButtonRole::ItemAction, [&itemsMerge, &slot, &context] {
                        // Only a real item can be taken back out; taps on an empty cell or a
                        // preview do nothing.
                        if (slot.showItem.Value() && !slot.showPreview.Value() && slot.itemModel != nullptr)
                            itemsMerge.RemoveFromSelected(context, *slot.itemModel);
                    });
            },
            true);
    }
    if (StatefulComponent* head = window.GetInnerComponent(InnerComponentRole::HeadSlot)) {
        ItemsMergeSlotModel& output = *itemsMerge.outputSlot;
        Subscribe<bool>(output.showItem, [this, &itemsMerge, head, &output, &context](const bool&, const bool&) {
            SetUpRecipeSlot(itemsMerge, *head, output, context, true);
        });
        // The highest chosen level can change while the output stays visible, so showItem alone
        // would leave an old level on the cell.
        Subscribe<int32_t>(itemsMerge.maxLevel,
                           [this, &itemsMerge, head, &output, &context](const int32_t&, const int32_t&) {
                               SetUpRecipeSlot(itemsMerge, *head, output, context, true);
                           });
    }
    // The value is ignored: refresh serves purely as a signal that the list is out of date.
    Subscribe<bool>(itemsMerge.refresh, [this, &itemsMerge, &context](const bool&, const bool&) {
        RebuildList(itemsMerge, context);
    });
}

// Draws one of three looks: empty, half-transparent preview, or real item. isResult marks the
// output cell, whose level also depends on the items chosen.
void ItemsMergePresenter::SetUpRecipeSlot(ItemsMergeModel& itemsMerge, StatefulComponent& cell,
                                          ItemsMergeSlotModel& slot, Core::GameContext& ctx, bool isResult) {
    StatefulComponent* face = cell.GetInnerComponent(InnerComponentRole::Item);
    cell.SetState(slot.showItem.Value() ? StateRole::Equipped : StateRole::Default);
    if (face == nullptr)
        return;
    if (slot.showItem.Value()) {
        face->SetState(StateRole::Default);
        if (face->HasImage(ImageRole::Icon))
            StatefulUISupport::SetImage(*face, ImageRole::Icon, slot.iconKey, ctx);
        // The colours are looked up with the tier less one, so a slot of tier 3 passes 2.
        ColorFace(ctx, *face, *face, Game::GetRarityFromTier(slot.tier - 1));
    }
    if (!slot.showItem.Value() && !slot.showPreview.Value()) {
        // An empty cell: nothing of an earlier item stays drawn.
        Cells::SetImageAlpha(*face, ImageRole::Icon, 0.0f);
        face->SetText(TextRole::Level, "");
        face->SetText(TextRole::Tier, "");
        face->SetState(StateRole::Item);
        return;
    }
    if (slot.showPreview.Value()) {
        StatefulUISupport::SetImage(*face, ImageRole::Icon, slot.iconKey, ctx);
        Cells::SetImageAlpha(*face, ImageRole::Icon, 0.5f);
    } else {
        // Cells are drawn over again, so full opacity must be restored after an empty look (0) or
        // a preview (0.5).
        Cells::SetImageAlpha(*face, ImageRole::Icon, 1.0f);
    }
    int32_t level = slot.level;
    // The output shows the highest level among its own and the chosen items': with a slot level of
    // 1 and items of 4, 7 and 5 it reads 7.
    if (isResult)
        for (const Items::ItemModel* chosen : itemsMerge.selectedItems)
            level = std::max(level, chosen->Level());
    face->SetText(TextRole::Level, Engine::FormatText(LevelText, level));
    if (slot.itemModel != nullptr)
        DrawTier(ctx, *face, slot.itemModel->RarityFromTier(), slot.tier);
    else
        face->SetText(TextRole::Tier, "");
    // Set last, so it replaces the Default state given to a shown item above.
    face->SetState(slot.showPreview.Value() ? StateRole::Preview : StateRole::Item);
}

// Fills a list cell for an owned item and binds its tap, which moves the item into or out of the
// recipe.
void ItemsMergePresenter::SetupItemView(StatefulComponent& cell, Items::ItemModel& item, Core::GameContext& ctx) {
    StatefulComponent* face = cell.GetInnerComponent(InnerComponentRole::Item);
    cell.SetState(StateRole::Equipped);
    cell.SetText(TextRole::Level, Engine::FormatText(LevelText, item.Level()));
    if (face == nullptr)
        return;
    // The face's own level text, where the cell has none of its own.
    face->SetText(TextRole::Level, Engine::FormatText(LevelText, item.Level()));
    // Marked is tested before disabled, so an item that is both still shows as part of the recipe.
    face->SetState(item.markedForMerge     ? StateRole::Recycle
                   : item.disabled.Value() ? StateRole::Inactive
                                           : StateRole::Default);
    if (face->HasImage(ImageRole::Icon)) {
        StatefulUISupport::SetImage(*face, ImageRole::Icon, item.staticData->icon, ctx);
        DrawTier(ctx, *face, item.RarityFromTier(), item.Tier());
    }
    ColorFace(ctx, *face, cell, item.RarityFromTier());
    // The handler keeps a plain pointer, so the cell must not be tapped after its item is
    // destroyed.
    Items::ItemModel* target = &item;
    auto* repository = ctx.Find<ItemsMergeRepository>();
    Cells::OnClick(*face, ButtonRole::ItemAction, [target, repository, &ctx] {
        UI::UIExtensions::PlayCloseSound(ctx);
        if (repository == nullptr || repository->model == nullptr)
            return;
        // Read when the tap happens, not when the cell is drawn, so the same handler can both add
        // and remove.
        if (target->markedForMerge)
            repository->model->RemoveFromSelected(ctx, *target);
        else
            repository->model->AddToSelected(ctx, *target);
    });
}

// Lists the player's items afresh in merge order, pads the list with empty cells and renews the
// merge-all button.
void ItemsMergePresenter::RebuildList(ItemsMergeModel& itemsMerge, Core::GameContext& ctx) {
    if (view == nullptr || view->view == nullptr)
        return;
    StatefulComponent& window = *view->view;
    StatefulUI::ContainerReference* items = window.GetContainer(ContainerRole::Items);
    auto* players = ctx.Find<Inventory::PlayerRepository>();
    if (items == nullptr || items->container == nullptr || players == nullptr || players->model == nullptr)
        return;
    std::vector<Items::ItemModel*> owned;
    for (const auto& item : players->model->itemModels)
        owned.push_back(item.get());
    const std::vector<Items::ItemModel*> listed = MergeListOrder(owned, itemsMerge.MaxRarity());
    const auto shown = static_cast<int32_t>(listed.size());
    // Seven items give 25 cells, 18 of them empty; forty items give forty cells and no padding.
    const int32_t cells = std::max(shown, MinimumListCells);
    // The callback refers to the local list, so the cells have to be filled before this function
    // returns.
    items->container->SetData(
        ctx, cells,
        [this, &listed, shown, &ctx](StatefulComponent& cell, int32_t index) {
            if (index < shown) {
                SetupItemView(cell, *listed[static_cast<std::size_t>(index)], ctx);
                return;
            }
            cell.SetState(StateRole::Default);
            cell.SetState(StateRole::Inactive);
            // A padding cell gets a handler that does nothing, since an earlier rebuild may have
            // shown an item there.
            if (StatefulComponent* face = cell.GetInnerComponent(InnerComponentRole::Item))
                Cells::OnClick(*face, ButtonRole::ItemAction, [] {}, false);
        },
        true);
    Cells::OnClick(window, ButtonRole::RollTen, [&itemsMerge, &ctx] { itemsMerge.MergeAll(ctx); },
                   itemsMerge.CanMergeAny(ctx));
}

void BuildItemsMergeWindow(Engine::GameObject& root) {
    Cells::BuildMergeWindow(root, "MERGE", ItemsMergePresenter::SlotKey, ItemsMergePresenter::CellKey, true);
}

// Recipe slots and list cells share one layout and differ only in size.
void BuildItemsMergeSlot(Engine::GameObject& root) {
    Cells::BuildMergeCell(root, Cells::RecipeCellSize);
}

void BuildItemsMergeCell(Engine::GameObject& root) {
    Cells::BuildMergeCell(root, Cells::ListCellSize);
}

}  // namespace Orvane::Features::ItemsMerge
