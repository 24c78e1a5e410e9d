#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Providers/StaticData.h"

namespace Orvane::Features::Items {

// Designer data of one item, as far as rewards read it.
class ItemStaticData final : public Core::StaticData<> {
public:
    std::string key;
    // Sprite key of the item's picture.
    std::string icon;
    // Names the item's phrases, such as its ability description.
    std::string visualName;
    // With the district, they number the item in the memory of first-seen items.
    int32_t num = 0;
    int32_t variance = 0;

    std::string_view Key() const override { return key; }
};

}  // namespace Orvane::Features::Items
