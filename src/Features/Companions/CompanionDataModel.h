#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::Companions {

// The save layout of the player's companions and crew slots. The companions feature builds its logic on
// these records; until then they keep what a save file holds.

// One companion, under its key in "companions" of the player record.
class CompanionDataModel final : public Core::DataModel {
public:
    CompanionDataModel();

    Core::DataVar<std::string>* key = nullptr;
    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<int32_t>* evolution = nullptr;
    Core::DataVar<int32_t>* copies = nullptr;
    // Of the companion's unit in the world.
    Core::DataVar<double>* health = nullptr;
    // Stands in a crew slot.
    Core::DataVar<bool>* equipped = nullptr;
    // Manages a timed business.
    Core::DataVar<bool>* usedAsManager = nullptr;
    Core::DataVar<std::string>* businessKey = nullptr;
    Core::DataVar<bool>* isUnlocked = nullptr;
    Core::DataVar<bool>* inited = nullptr;
};

// One crew slot, under its slot key in "companionSlots" of the player record.
class CompanionSlotDataModel final : public Core::DataModel {
public:
    CompanionSlotDataModel();

    // The companion last put in the slot.
    Core::DataVar<std::string>* companionKey = nullptr;
    Core::DataVar<bool>* equipped = nullptr;
    Core::DataVar<bool>* isUnlocked = nullptr;
};

}  // namespace Orvane::Features::Companions
