#pragma once

#include <cstdint>

#include "Game/Rarity.h"

namespace Orvane::Features::Utils::RarityUtils {

// District n gives rarity n.
inline Inventory::Rarity FromDistrict(int32_t district) {
    return static_cast<Inventory::Rarity>(district);
}

}  // namespace Orvane::Features::Utils::RarityUtils
