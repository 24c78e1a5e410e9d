#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Game {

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

// One slot, under its slot key in "modSlots" of the player record.
class WeaponModSlotData final : public Core::DataModel {
public:
    WeaponModSlotData();

    Core::DataVar<bool>* equipped = nullptr;
    // The uid of the fitted modification.
    Core::DataVar<std::string>* modId = nullptr;
};

}  // namespace Orvane::Game

// Named as WeaponMods::... by the player's save record and the modifications built on it.
namespace Orvane::Features::WeaponMods {
using Game::WeaponModData;
using Game::WeaponModsData;
using Game::WeaponModSlotData;
}  // namespace Orvane::Features::WeaponMods
