#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Context/Var.h"
#include "Features/Items/ItemModel.h"

namespace Orvane::Features::Inventory {

// The inventory's state beyond one opening of its window, as far as rewards and badges use it: which
// items were already presented as new, and the flags the inventory assigns to make its badges refresh.
class InventoryModel {
public:
    Core::Var<bool> update;
    Core::Var<bool> newItem;
    Core::Var<bool> companionUpdate;
    // The items marked for recycling, in marking order.
    std::vector<Items::ItemModel*> recycleList;
    bool recyclePossible = false;

    // Unmarks every marked item and empties the recycle list.
    void ClearTrash() {
        for (Items::ItemModel* item : recycleList)
            item->inTrash = false;
        recycleList.clear();
        recyclePossible = false;
    }
    // Flips the update flag so that bound views refresh.
    void Update() { update.Value(!update.Value()); }

    // True the first time the pair is met, and then remembers it.
    bool IsUniqueItem(int32_t num, std::string_view key) {
        return seen_.emplace(num, std::string(key)).second;
    }

private:
    std::set<std::pair<int32_t, std::string>> seen_;
};

}  // namespace Orvane::Features::Inventory
