#pragma once

#include <cstdint>
#include <vector>

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}
namespace Orvane::Features::WeaponMods {
class WeaponModModel;
}
namespace Orvane::StatefulUI {
class StatefulComponent;
}

namespace Orvane::Features::Workshop {

class WorkShopSlotModel;
class WorkshopModel;

// The workshop's grid: modifications below `maxRarity` grouped by (type, rarity, key) in order of first
// appearance, the largest groups first, equal sizes by rarity, highest first.
std::vector<WeaponMods::WeaponModModel*> WorkshopGridOrder(const std::vector<WeaponMods::WeaponModModel*>& mods,
                                                           int32_t maxRarity);
inline constexpr int32_t MinimumGridCells = 25;

// The "WorkshopView" window: the recipe, the merge button and the grid of mergeable modifications.
class WorkshopPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "WorkshopView";
    static constexpr const char* WindowTemplate = "Workshop/WorkshopView";
    static constexpr const char* SlotKey = "Workshop/RecipeSlot";
    static constexpr const char* CellKey = "Workshop/ModCell";

    void Bind(Core::GameContext& context, UI::UIView& root) override;

private:
    void DrawSlot(StatefulUI::StatefulComponent& cell, WorkShopSlotModel& slot, Core::GameContext& ctx);
    void RebuildGrid(WorkshopModel& workshop, Core::GameContext& ctx);
};

void BuildWorkshopWindow(Engine::GameObject& root);
void BuildWorkshopSlot(Engine::GameObject& root);
void BuildWorkshopCell(Engine::GameObject& root);

}  // namespace Orvane::Features::Workshop
