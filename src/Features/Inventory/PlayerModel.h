#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Features/Items/ItemModel.h"
#include "Features/WeaponMods/WeaponModModel.h"

namespace Orvane::Features::Inventory {

// The player's items and weapon modifications, as far as the badges read them.
class PlayerModel {
public:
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
