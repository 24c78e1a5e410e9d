#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "Core/Context/Var.h"

namespace Orvane::Features::Inventory {

// The inventory's state beyond one opening of its window, as far as rewards and badges use it: which
// items were already presented as new, and the flags the inventory assigns to make its badges refresh.
class InventoryModel {
public:
    Core::Var<bool> update;
    Core::Var<bool> newItem;
    Core::Var<bool> companionUpdate;

    // True the first time the pair is met, and then remembers it.
    bool IsUniqueItem(int32_t num, std::string_view key) {
        return seen_.emplace(num, std::string(key)).second;
    }

private:
    std::set<std::pair<int32_t, std::string>> seen_;
};

}  // namespace Orvane::Features::Inventory
