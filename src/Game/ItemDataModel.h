#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Game {

// The save layout of the player's items. The items feature builds their logic on these records
// (creation with a new uid, levels, tiers); until then they keep what a save file holds.

class RandomStatDataModel final : public Core::DataModel {
public:
    RandomStatDataModel();

    Core::DataVar<int32_t>* stat = nullptr;
    Core::DataVar<double>* value = nullptr;
    Core::DataVar<int32_t>* mod = nullptr;
};

class ItemDataModel final : public Core::DataModel {
public:
    ItemDataModel();

    // 32 lowercase hexadecimal digits.
    Core::DataVar<std::string>* uid = nullptr;
    // The key of the item's static data.
    Core::DataVar<std::string>* key = nullptr;
    Core::DataVar<bool>* equipped = nullptr;
    Core::DataVar<int32_t>* level = nullptr;
    // Toggled to make bound views refresh.
    Core::DataVar<bool>* update = nullptr;
    // Saved under "location".
    Core::DataVar<int32_t>* tier = nullptr;
    Core::DataVar<int32_t>* rarity = nullptr;
    Core::DataVar<int32_t>* bullets = nullptr;
    Core::ListDataModel<RandomStatDataModel>* randomStats = nullptr;
    Core::DataVar<bool>* newItem = nullptr;
    Core::DataVar<bool>* abilityUnlockShown = nullptr;
};

// The player's items, saved as a list under "weaponsData" of the player record.
using ItemsDataModel = Core::ListDataModel<ItemDataModel>;

}  // namespace Orvane::Game

// Named as Inventory::... by the player's save record and the items built on it.
namespace Orvane::Features::Inventory {
using Game::ItemDataModel;
using Game::ItemsDataModel;
using Game::RandomStatDataModel;
}  // namespace Orvane::Features::Inventory
