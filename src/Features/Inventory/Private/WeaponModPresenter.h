#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::WeaponMods {
class WeaponModModel;
class WeaponModSlotModel;
}  // namespace Orvane::Features::WeaponMods

namespace Orvane::Features::Inventory {

class InventoryModel;
class PlayerModel;

// The worn weapon's four mod slots as tabs, a grid of at least 12 cells with the owned mods of the
// selected slot, and the selected mod's details with fit and upgrade. The selection is the inventory
// model's; with no mod selected the fit and upgrade buttons do nothing.
class WeaponModPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "WeaponModsView";
    static constexpr const char* WindowTemplate = "Inventory/WeaponModsView";
    static constexpr const char* TabKey = "Inventory/ModTab";
    static constexpr const char* CellKey = "Inventory/ModCell";
    static constexpr int32_t GridCells = 12;

    void Bind(Core::GameContext& context, UI::UIView& root) override;

private:
    void Refresh();
    void UpdateSelectionView();
    void SetUpModSlot(StatefulUI::StatefulComponent& tab, WeaponMods::WeaponModSlotModel& slot);
    void ToggleFit();

    PlayerModel* player_ = nullptr;
    InventoryModel* inventory_ = nullptr;
};

void BuildWeaponModWindow(Engine::GameObject& root);
// A slot tab: image SlotIcon, Background; inner Item (image Icon, text Level), inner Mention; button
// ItemAction; states Equipped, Default, Selected, NotSelected.
void BuildWeaponModTab(Engine::GameObject& root);
// A grid cell: image Background; inner Item (image Icon, text Level), inner Mention; button ItemAction;
// states Equipped, Default, Inactive, Selected, NotSelected.
void BuildWeaponModCell(Engine::GameObject& root);

}  // namespace Orvane::Features::Inventory
