#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/StaticData.h"
#include "Features/Items/ItemModifierData.h"
#include "Features/Items/WeaponType.h"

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

    // A weapon's numbers, as enemies' stats take them.
    WeaponType weaponType = WeaponType::None;
    float cd = 0.0f;
    float bulletSpeed = 0.0f;
    float spread = 0.0f;
    float reloadDuration = 0.0f;
    float radius = 0.0f;
    float splash = 0.0f;
    int32_t ammunition = -1;
    int32_t sequentialShotsCount = 0;
    int32_t projectilesPerShot = 0;
    int32_t barrelsCount = 0;
    std::vector<ItemModifierData> modifiers;

    std::string_view Key() const override { return key; }
};

}  // namespace Orvane::Features::Items
