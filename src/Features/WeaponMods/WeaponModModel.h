#pragma once

#include <cstdint>
#include <string>

#include "Core/Context/Var.h"
#include "Features/GameResources/LevelUpCost.h"

namespace Orvane::Features::WeaponMods {

// One owned weapon modification, as far as the badges read it.
class WeaponModModel {
public:
    std::string uid;
    // The kind of slot it fits.
    int32_t type = 0;
    Core::Var<bool> canUpgrade;
    GameResources::LevelUpCost cost;

    bool CanUpgrade(Core::GameContext& ctx, bool withBuy, bool show) {
        return cost.CanLevelUp(ctx, withBuy, show);
    }
};

// One weapon modification slot of the player.
class WeaponModSlotModel {
public:
    bool equipped = false;
    // The uid of the fitted modification.
    std::string modId;
    // Whether the slot's marker is lit in the inventory.
    bool showNotification = false;
    int32_t type = 0;
};

}  // namespace Orvane::Features::WeaponMods
