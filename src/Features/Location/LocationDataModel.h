#pragma once

#include <cstdint>

#include "Core/GameData/BusinessDataModel.h"
#include "Core/GameData/SpawnDataModel.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"

namespace Orvane::Features::Location {

// The saved state of one location.
class LocationDataModel final : public Core::DataModel {
public:
    LocationDataModel();

    Core::DicDataModel<Core::BusinessDataModel>* businesses = nullptr;
    Core::DicDataModel<Core::DataModel>* trainings = nullptr;
    Core::DicDataModel<Core::DataModel>* quests = nullptr;
    // The spawners' counters by spawn key.
    Core::DicDataModel<Core::SpawnDataModel>* spawns = nullptr;
    // The weapon pick-ups of the location already picked up, by drop key: they never grant again.
    Core::DicDataModel<Core::DataModel>* weaponDrops = nullptr;
    // Ticks of the UTC date of the last start that saw a new day; 0 before the first.
    Core::DataVar<int64_t>* last_startup_date = nullptr;
};

}  // namespace Orvane::Features::Location
