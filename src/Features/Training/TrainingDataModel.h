#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::Training {

// Levels bought in one upgrade line.
class UpgradeDataModel final : public Core::DataModel {
public:
    UpgradeDataModel();

    Core::DataVar<int32_t>* level = nullptr;
};

// One training building, under its training key in "trainings".
class TrainingDataModel final : public Core::DataModel {
public:
    TrainingDataModel();

    Core::DataVar<std::string>* key = nullptr;
    // The membership has been bought.
    Core::DataVar<bool>* unlocked = nullptr;
    // One per upgrade line, matched by position.
    Core::ListDataModel<UpgradeDataModel>* upgrades = nullptr;
    // The gym has been offered to the player.
    Core::DataVar<bool>* available = nullptr;
};

}  // namespace Orvane::Features::Training
