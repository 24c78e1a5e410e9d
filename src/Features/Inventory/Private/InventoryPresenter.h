#pragma once

#include <cstdint>
#include <string_view>

#include "Game/UI/UIModule.h"
#include "StatefulUI/Roles.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Items {
class ItemModel;
}

namespace Orvane::Features::Inventory {

class InventoryModel;
class ItemSlotModel;
class PlayerModel;

// The inventory window: the unequipped items in a grid of at least 20 cells with item-type filters, the
// equipment slots, four stat boxes, three currency counters, the character's preview and trash mode.
class InventoryPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "Inventory";
    static constexpr const char* WindowTemplate = "Inventory/InventoryView";
    static constexpr const char* CellKey = "Inventory/ItemCell";
    static constexpr const char* FilterKey = "Inventory/FilterToggle";
    static constexpr const char* CounterKey = "Inventory/Counter";
    static constexpr int32_t GridCells = 20;

    void Bind(Core::GameContext& context, UI::UIView& root) override;
    // The character's preview is built on every opening, however the window was opened.
    void Open(Core::GameContext& context) override;
    // Takes the preview apart, then no unequipped item is new any more.
    void Close(Core::GameContext& context) override;

    // The state of a rarity frame, for every rarity.
    static StatefulUI::StateRole GetStateRole(int32_t rarity);
    // One item cell: level, icon, tier and its colour, the marks and the tap.
    void SetupItemView(StatefulUI::StatefulComponent& cell, Items::ItemModel& item, bool withLevel);

private:
    void RefreshItemView(int32_t filter);
    void UpdateSlotView(bool equipped, ItemSlotModel& slot);
    void BindFilterToggle(int32_t filter, StatefulUI::StatefulComponent& toggle);
    void FillFreeSlot(StatefulUI::StatefulComponent& cell);
    void UpdateCounter(StatefulUI::StatefulComponent& element, std::string_view resourceKey);
    void OnTrashMode(bool on);
    void OnItemClick(StatefulUI::StatefulComponent& cell, Items::ItemModel& item);

    PlayerModel* player_ = nullptr;
    InventoryModel* inventory_ = nullptr;
};

void BuildInventoryWindow(Engine::GameObject& root);
// A grid cell: texts Level, Tier; images Icon, Background; inner Stars, Mention, NewItem; button
// ItemAction; states Default, Active, Inactive, Recycle.
void BuildInventoryItemCell(Engine::GameObject& root);
// A filter toggle: image Icon, button ItemAction; states Active, Main, Inactive, Default.
void BuildInventoryFilterToggle(Engine::GameObject& root);
// A currency counter: image Icon, text Value.
void BuildInventoryCounter(Engine::GameObject& root);

}  // namespace Orvane::Features::Inventory
