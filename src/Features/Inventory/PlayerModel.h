#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Core/Stats/Stat.h"
#include "Core/Utils/IntHashMap.h"
#include "Features/Items/ItemModel.h"
#include "Features/StatusEffects/StatusEffectsContainer.h"
#include "Features/WeaponMods/WeaponModModel.h"

namespace Orvane::Features::GameData {
class PlayerDataModel;
}

namespace Orvane::Features::Inventory {

// The player's record, stats, items and weapon modifications, as far as the character and the badges
// read them.
class PlayerModel {
public:
    GameData::PlayerDataModel* data = nullptr;
    // By StatType number; the character shares this map rather than copying it.
    Core::IntHashMap<Core::Stat*> stats{16};
    std::vector<std::unique_ptr<Core::Stat>> ownedStats;
    // Bound to `stats`, which it must not outlive: the effects' modifiers change the player's stats.
    StatusEffects::StatusEffectsContainer statuses{&stats};
    // Read by the analytics events; nothing assigns it.
    int32_t daysSinceInstall = 0;
    std::vector<std::unique_ptr<Items::ItemModel>> itemModels;
    std::vector<std::unique_ptr<WeaponMods::WeaponModSlotModel>> weaponModSlotModels;
    std::vector<std::unique_ptr<WeaponMods::WeaponModModel>> weaponModModels;

    // The owned modification with that uid, or nullptr.
    WeaponMods::WeaponModModel* GetWeaponModModel(std::string_view id) const {
        for (const auto& mod : weaponModModels)
            if (mod->uid == id)
                return mod.get();
        return nullptr;
    }
};

}  // namespace Orvane::Features::Inventory
