#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Features::Inventory {

// One item given to the player, added to its bin for the items' analytics.
struct ItemAnalyticsUpdateData {
    int32_t tier = 0;
    std::string source;
    std::string itemKey;
};

}  // namespace Orvane::Features::Inventory
