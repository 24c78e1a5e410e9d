#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace Orvane::Features::Inventory {

// The inventory's state beyond one opening of its window, as far as rewards use it: which items were
// already presented as new.
class InventoryModel {
public:
    // True the first time the pair is met, and then remembers it.
    bool IsUniqueItem(int32_t num, std::string_view key) {
        return seen_.emplace(num, std::string(key)).second;
    }

private:
    std::set<std::pair<int32_t, std::string>> seen_;
};

}  // namespace Orvane::Features::Inventory
