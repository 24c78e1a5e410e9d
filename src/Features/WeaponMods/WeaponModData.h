#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::WeaponMods {

// The save layout of the player's weapon modifications and their slots.

// One owned modification.
class WeaponModData final : public Core::DataModel {
public:
    WeaponModData();

    // 32 hexadecimal digits.
    Core::DataVar<std::string>* uid = nullptr;
    Core::DataVar<std::string>* key = nullptr;
    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<int32_t>* rarity = nullptr;
    Core::DataVar<bool>* equipped = nullptr;
};

// Saved as a list under "modsData" of the player record.
using WeaponModsData = Core::ListDataModel<WeaponModData>;

// Appends a record of `key` with a new uid at level 1 and returns it.
WeaponModData& Create(WeaponModsData& mods, std::string_view key);

// One slot, under its slot key in "modSlots" of the player record.
class WeaponModSlotData final : public Core::DataModel {
public:
    WeaponModSlotData();

    Core::DataVar<bool>* equipped = nullptr;
    // The uid of the fitted modification.
    Core::DataVar<std::string>* modId = nullptr;
};

}  // namespace Orvane::Features::WeaponMods
