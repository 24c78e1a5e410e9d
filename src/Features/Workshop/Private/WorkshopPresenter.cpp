/*
 * Draws the workshop window from the workshop model and turns clicks into calls on it. Bind
 * subscribes to the model's variables: canMerge drives the window's state, each slot's showItem
 * redraws that slot, and refresh rebuilds the whole grid. Clicks in the grid add or remove a
 * modification, clicks on a recipe slot remove one, and the merge button merges. The presenter
 * changes no selection itself; the model does so and signals back through the same variables. The
 * Build functions at the end construct the window and its two kinds of cell.
 */
#include "Features/Workshop/Private/WorkshopPresenter.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringUtils.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/ItemsMerge/MergeCells.h"
#include "Features/WeaponMods/WeaponModModel.h"
#include "Features/Workshop/WorkShopRepository.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UIExtensions.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Workshop {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Cells = ItemsMerge::Cells;

// Collects the groups in two parallel vectors, where keys[i] describes groups[i], and looks each
// key up by a linear search. With a maximum above 3, the input A (rarity 1), B (rarity 2), A
// (rarity 1), C (rarity 3) makes the groups A A, B and C, and comes out as A, A, C, B.
std::vector<WeaponMods::WeaponModModel*> WorkshopGridOrder(const std::vector<WeaponMods::WeaponModModel*>& mods,
                                                           int32_t maxRarity) {
    using GroupKey = std::tuple<int32_t, int32_t, std::string>;
    std::vector<GroupKey> keys;
    std::vector<std::vector<WeaponMods::WeaponModModel*>> groups;
    for (WeaponMods::WeaponModModel* mod : mods) {
        // A merge raises the rarity by one, so modifications already at the maximum are not
        // offered.
        if (mod->RarityValue() == maxRarity)
            continue;
        GroupKey key{mod->type, mod->RarityValue(), mod->Key()};
        const auto at = std::find(keys.begin(), keys.end(), key);
        if (at == keys.end()) {
            keys.push_back(std::move(key));
            groups.push_back({mod});
        } else {
            groups[static_cast<std::size_t>(at - keys.begin())].push_back(mod);
        }
    }
    // The sort must be stable: groups equal in both size and rarity then keep the order in which
    // they first appeared.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        if (a.size() != b.size())
            return a.size() > b.size();
        return a.front()->RarityValue() > b.front()->RarityValue();
    });
    std::vector<WeaponMods::WeaponModModel*> ordered;
    for (const auto& group : groups)
        ordered.insert(ordered.end(), group.begin(), group.end());
    return ordered;
}

// The callbacks hold references to the model, its slots and the context, so all of these must
// outlive the subscriptions and click handlers. Without a view, a repository or a model, nothing
// beyond the base binding is set up.
void WorkshopPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    auto* repository = context.Find<WorkShopRepository>();
    if (root.view == nullptr || repository == nullptr || repository->model == nullptr)
        return;
    WorkshopModel& workshop = *repository->model;
    StatefulComponent& window = *root.view;
    UI::UIExtensions::BindCloseButtons(*this, context);
    Cells::OnClick(window, ButtonRole::Merge, [&workshop, &context] { workshop.Merge(context); });
    Subscribe<bool>(workshop.canMerge, [&window](const bool&, const bool& can) {
        window.SetState(can ? StateRole::Active : StateRole::Inactive);
    });
    if (StatefulUI::ContainerReference* slots = window.GetContainer(ContainerRole::Slots);
        slots != nullptr && slots->container != nullptr) {
        slots->container->SetData(
            context, static_cast<int32_t>(workshop.recipeSlots.size()),
            [this, &workshop, &context](StatefulComponent& cell, int32_t index) {
                WorkShopSlotModel& slot = *workshop.recipeSlots[static_cast<std::size_t>(index)];
                // The callback outlives this call, so it keeps the cell's address; the cell has to
                // stay alive as long as the subscription.
                StatefulComponent* cellView = &cell;
                Subscribe<bool>(slot.showItem, [this, cellView, &slot, &context](const bool&, const bool&) {
                    DrawSlot(*cellView, slot, context);
                });
                if (StatefulComponent* face = cell.GetInnerComponent(InnerComponentRole::Item))
                    Cells::OnClick(*face, ButtonRole::ItemAction, [&workshop, &slot, &context] {
                        // A preview is also shown as an item but stands for a modification still
                        // to be picked, so a click on it does nothing. Only a slot holding a real
                        // modification gives it back.
                        if (slot.showItem.Value() && !slot.showPreview.Value() && slot.weaponModModel != nullptr)
                            workshop.RemoveFromSelected(context, *slot.weaponModModel);
                    });
            },
            true);
    }
    // The output slot is drawn like a recipe slot but gets no click handler: it shows the result
    // and cannot be taken out.
    if (StatefulComponent* head = window.GetInnerComponent(InnerComponentRole::HeadSlot)) {
        WorkShopSlotModel& output = *workshop.outputSlot;
        Subscribe<bool>(output.showItem,
                        [this, head, &output, &context](const bool&, const bool&) { DrawSlot(*head, output, context); });
    }
    Subscribe<bool>(workshop.refresh,
                    [this, &workshop, &context](const bool&, const bool&) { RebuildGrid(workshop, context); });
}

// Runs when showItem is set and reads the slot's other fields at that moment, so the model has to
// fill them in first.
void WorkshopPresenter::DrawSlot(StatefulComponent& cell, WorkShopSlotModel& slot, Core::GameContext& ctx) {
    cell.SetState(slot.showItem.Value() ? StateRole::Equipped : StateRole::Default);
    StatefulComponent* face = cell.GetInnerComponent(InnerComponentRole::Item);
    if (face == nullptr)
        return;
    if (!slot.showItem.Value()) {
        // An empty cell: nothing of an earlier modification stays drawn.
        Cells::SetImageAlpha(*face, ImageRole::Icon, 0.0f);
        face->SetText(TextRole::Tier, "");
        face->SetText(TextRole::Level, "");
        return;
    }
    face->SetState(StateRole::Default);
    // A preview is drawn at half strength, a picked modification at full. The full value matters
    // too: it undoes the zero alpha that the empty branch leaves on the icon.
    const float alpha = slot.showPreview.Value() ? 0.5f : 1.0f;
    StatefulUISupport::SetImage(*face, ImageRole::Icon, slot.iconKey, ctx);
    Cells::SetImageAlpha(*face, ImageRole::Icon, alpha);
    face->SetText(TextRole::Tier, Core::StringUtils::GetRoman(static_cast<int32_t>(slot.rarity)));
    Cells::ShowText(*face, TextRole::Tier, true);
    const Game::UI::RarityConfig* style = Cells::RarityStyle(ctx, slot.rarity);
    // Without a style for the rarity, the icon and tier are already drawn and only the colours
    // stay as they were.
    if (style == nullptr)
        return;
    Cells::ColorImages(*face, ImageRole::Background, style->color, true, alpha);
    Cells::ColorImages(*face, ImageRole::Detail, style->detailColor);
    Cells::ColorTexts(*face, TextRole::Tier, style->color);
}

// Rebuilds every cell from the player's current modifications, so cells drawn for modifications
// that a merge has removed are replaced. Needs the view, the items container and the player's
// model, and does nothing if one is missing.
void WorkshopPresenter::RebuildGrid(WorkshopModel& workshop, Core::GameContext& ctx) {
    if (view == nullptr || view->view == nullptr)
        return;
    StatefulUI::ContainerReference* items = view->view->GetContainer(ContainerRole::Items);
    auto* players = ctx.Find<Inventory::PlayerRepository>();
    if (items == nullptr || items->container == nullptr || players == nullptr || players->model == nullptr)
        return;
    std::vector<WeaponMods::WeaponModModel*> owned;
    for (const auto& mod : players->model->weaponModModels)
        owned.push_back(mod.get());
    const std::vector<WeaponMods::WeaponModModel*> listed = WorkshopGridOrder(owned, workshop.MaxRarity());
    const auto shown = static_cast<int32_t>(listed.size());
    // The grid is padded to at least MinimumGridCells: 7 modifications give 25 cells, with indices
    // 7 to 24 as fillers, while 30 give 30 cells and no filler. The list is a local captured by
    // reference, so the cell callback may run only while SetData is running.
    items->container->SetData(
        ctx, std::max(shown, MinimumGridCells),
        [&listed, shown, &workshop, &ctx](StatefulComponent& cell, int32_t index) {
            StatefulComponent* face = cell.GetInnerComponent(InnerComponentRole::Item);
            // A filler cell has no modification behind it. This must return before the list is
            // indexed, and its click handler is empty.
            if (index >= shown) {
                cell.SetState(StateRole::Default);
                cell.SetState(StateRole::Inactive);
                if (face != nullptr) {
                    Cells::ShowText(*face, TextRole::Tier, false);
                    Cells::OnClick(*face, ButtonRole::ItemAction, [] {}, false);
                }
                return;
            }
            WeaponMods::WeaponModModel& mod = *listed[static_cast<std::size_t>(index)];
            cell.SetState(StateRole::Equipped);
            if (face == nullptr)
                return;
            // The mark is tested first, so a picked modification shows as picked even if it is
            // also disabled.
            face->SetState(mod.markedForMerge     ? StateRole::Recycle
                           : mod.disabled.Value() ? StateRole::Inactive
                                                  : StateRole::Default);
            StatefulUISupport::SetImage(*face, ImageRole::Icon, mod.GetIconKey(), ctx);
            face->SetText(TextRole::Tier, Core::StringUtils::GetRoman(mod.RarityValue()));
            // White is the fallback; the rarity's colour replaces it below when there is a style.
            Cells::ColorTexts(*face, TextRole::Tier, {1.0f, 1.0f, 1.0f, 1.0f});
            Cells::ShowText(*face, TextRole::Tier, true);
            face->SetText(TextRole::Level, std::to_string(mod.Level()));
            if (const Game::UI::RarityConfig* style =
                    Cells::RarityStyle(ctx, static_cast<Game::Rarity>(mod.RarityValue()))) {
                Cells::ColorImages(*face, ImageRole::Background, style->color);
                Cells::ColorImages(*face, ImageRole::Detail, style->detailColor);
                Cells::ColorTexts(*face, TextRole::Tier, style->color);
            }
            // The click comes after this method has returned, so the handler copies the pointer
            // instead of reaching through the list. The modification must still exist when the
            // cell is clicked.
            WeaponMods::WeaponModModel* target = &mod;
            Cells::OnClick(*face, ButtonRole::ItemAction, [target, &workshop, &ctx] {
                UI::UIExtensions::PlayCloseSound(ctx);
                // The mark is read at the time of the click, so the same handler picks a
                // modification and puts it back.
                if (target->markedForMerge)
                    workshop.RemoveFromSelected(ctx, *target);
                else
                    workshop.AddToSelected(ctx, *target);
            });
        },
        true);
}

void BuildWorkshopWindow(Engine::GameObject& root) {
    ItemsMerge::Cells::BuildMergeWindow(root, "WORKSHOP", WorkshopPresenter::SlotKey, WorkshopPresenter::CellKey,
                                        false);
}

// Recipe slots and grid cells are the same kind of cell in different sizes, which is why both
// offer the Item face used above.
void BuildWorkshopSlot(Engine::GameObject& root) {
    ItemsMerge::Cells::BuildMergeCell(root, ItemsMerge::Cells::RecipeCellSize);
}

void BuildWorkshopCell(Engine::GameObject& root) {
    ItemsMerge::Cells::BuildMergeCell(root, ItemsMerge::Cells::ListCellSize);
}

}  // namespace Orvane::Features::Workshop
