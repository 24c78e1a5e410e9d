#pragma once

#include <cstdint>
#include <string_view>

#include "Game/Rarity.h"

namespace Orvane::Features::WeaponMods {

class WeaponModModel;

// Where new modifications are created and fitted: the player's side, published in the context. The
// rewards go through it, so a modification is only ever created in one place.
class IWeaponModOwner {
public:
    virtual ~IWeaponModOwner() = default;

    // A new saved modification and its model; throws std::out_of_range for a key without a config.
    virtual WeaponModModel& CreateWeaponMod(std::string_view key, Inventory::Rarity rarity,
                                            int32_t level) = 0;
    // Fits it into the slot of its type, taking out what was there.
    virtual void EquipWeaponMod(WeaponModModel& mod) = 0;
};

}  // namespace Orvane::Features::WeaponMods
