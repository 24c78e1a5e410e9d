#pragma once

#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::GameData {

// One equipment slot of the player record.
class ItemSlotDataModel final : public Core::DataModel {
public:
    ItemSlotDataModel();

    Core::DataVar<bool>* equipped = nullptr;
    // The uid of the equipped item; cleared when it is unequipped.
    Core::DataVar<std::string>* itemId = nullptr;
    // Set once, when the slot opens.
    Core::DataVar<bool>* unlocked = nullptr;
    // The unlock still has to be shown in the inventory window.
    Core::DataVar<bool>* needToPresent = nullptr;
};

}  // namespace Orvane::Features::GameData
