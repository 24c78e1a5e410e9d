#pragma once

#include <cstdint>

#include "Core/Stats/StatModType.h"
#include "Core/Stats/StatType.h"

namespace Orvane::Features::Items {

// One stat bonus of an item, unlocked once the item's tier reaches `requiredAbilityTier`.
struct ItemModifierData {
    int32_t requiredAbilityTier = 0;
    Core::StatType statType = Core::StatType{};
    Core::StatModType statModType = Core::StatModType::Flat;
    double amount = 0.0;
};

}  // namespace Orvane::Features::Items
