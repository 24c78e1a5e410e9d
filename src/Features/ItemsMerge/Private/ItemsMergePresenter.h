#pragma once

#include <cstdint>
#include <vector>

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}
namespace Orvane::Features::Items {
class ItemModel;
}
namespace Orvane::StatefulUI {
class StatefulComponent;
}

namespace Orvane::Features::ItemsMerge {

class ItemsMergeModel;
class ItemsMergeSlotModel;

// The merge window's list: items below `maxRarity` grouped by (type, tier, key), available ones first
// within a group, then by tier and type; groups by the tier of their first item, highest first.
std::vector<Items::ItemModel*> MergeListOrder(const std::vector<Items::ItemModel*>& items, int32_t maxRarity);
// The list shows at least this many cells, the rest empty.
inline constexpr int32_t MinimumListCells = 25;

// The "ItemsMergeView" window: the recipe, the mergeable items, merge and merge-all. The merge model
// holds every state; the window draws it and forwards taps.
class ItemsMergePresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "ItemsMergeView";
    static constexpr const char* WindowTemplate = "ItemsMerge/ItemsMergeView";
    static constexpr const char* SlotKey = "ItemsMerge/RecipeSlot";
    static constexpr const char* CellKey = "ItemsMerge/ItemCell";

    void Bind(Core::GameContext& context, UI::UIView& root) override;

private:
    void SetUpRecipeSlot(ItemsMergeModel& itemsMerge, StatefulUI::StatefulComponent& cell,
                         ItemsMergeSlotModel& slot, Core::GameContext& ctx, bool isResult);
    void SetupItemView(StatefulUI::StatefulComponent& cell, Items::ItemModel& item, Core::GameContext& ctx);
    void RebuildList(ItemsMergeModel& itemsMerge, Core::GameContext& ctx);
};

void BuildItemsMergeWindow(Engine::GameObject& root);
void BuildItemsMergeSlot(Engine::GameObject& root);
void BuildItemsMergeCell(Engine::GameObject& root);

}  // namespace Orvane::Features::ItemsMerge
