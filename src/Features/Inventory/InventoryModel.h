#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"
#include "Features/Items/ItemModel.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::WeaponMods {
class WeaponModModel;
class WeaponModSlotModel;
}  // namespace Orvane::Features::WeaponMods

namespace Orvane::Features::Inventory {

class InventoryData;
class PlayerModel;

// The inventory's state beyond one opening of its windows: the saved filter, trash mode and memory of
// items already presented as new, the items marked for recycling, the weapon-mod selection, and the
// flags bound views watch to refresh.
class InventoryModel {
public:
    // The saved record; null for a model a test or tool made without one (then nothing is saved).
    InventoryData* data = nullptr;

    Core::Var<bool> update;
    Core::Var<bool> newItem;
    Core::Var<bool> companionUpdate;
    // The items marked for recycling, in marking order; canRecycle is true while it is not empty.
    std::vector<Items::ItemModel*> itemsToRecycle;
    Core::Var<bool> canRecycle;
    // The weapon modification window's selection; not saved.
    Core::Var<WeaponMods::WeaponModSlotModel*> selectedSlotModel;
    Core::Var<WeaponMods::WeaponModModel*> selectedModModel;
    // The weapon modification window's subscriptions to the selections.
    Core::Subscription<WeaponMods::WeaponModSlotModel*> sub1;
    Core::Subscription<WeaponMods::WeaponModModel*> sub2;
    Core::Subscription<WeaponMods::WeaponModModel*> sub3;

    // A first start writes the filter "all" (-1).
    void Init(InventoryData* data);

    // -1 for every item, else an item type.
    int32_t Filter() const;
    void SetFilter(int32_t filter);
    bool TrashMode() const;
    // Flips the saved trash mode.
    void SetTrashDisposeMode();

    void AddToTrash(Items::ItemModel& item);
    void RemoveFromTrash(Items::ItemModel& item);
    bool InTrash(const Items::ItemModel& item) const;
    // Marks every unequipped item not marked yet, whatever the filter shows.
    void AddAllUnequippedToTrash(const PlayerModel& player);
    // Unmarks every marked item and empties the list.
    void ClearTrash();
    // Flips the update flag so that bound views refresh.
    void Update() { update.Value(!update.Value()); }

    // True the first time the pair is met, and then remembers it (in the save when there is one).
    bool IsUniqueItem(int32_t num, std::string_view key);
    void SaveUniqueItem(int32_t num, std::string_view key);
    // The inventory was looked at: no unequipped item is new any more.
    void ShownItems(Core::GameContext& ctx);

    // Selects the slot and the mod to show first: the fitted one, else the best owned mod of the slot's
    // type, else none. With `withDispose` the window's earlier subscriptions end first.
    void SetModType(Core::GameContext& ctx, WeaponMods::WeaponModSlotModel& slot, bool withDispose);
    void SetModModel(WeaponMods::WeaponModModel* mod) { selectedModModel.Value(mod); }

private:
    bool Seen(int32_t num, std::string_view key) const;
    void RefreshCanRecycle() { canRecycle.Value(!itemsToRecycle.empty()); }

    std::set<std::pair<int32_t, std::string>> seen_;  // without a record
    int32_t filter_ = -1;
    bool recycle_ = false;
};

}  // namespace Orvane::Features::Inventory
