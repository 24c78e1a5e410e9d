/*
 * Describes the coffee shop's branch of the save tree: its two flags and one level per upgrade.
 * The constructors fill the pointers through Create.
 */
#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"

namespace Orvane::Features::EliteTraining {

// Levels bought in one elite upgrade, 0 to 50.
class EliteTrainingUpgradeData final : public Core::DataModel {
public:
    EliteTrainingUpgradeData();

    Core::DataVar<int32_t>* level = nullptr;
};

class EliteTrainingData final : public Core::DataModel {
public:
    EliteTrainingData();

    Core::DataVar<bool>* unlocked = nullptr;
    // By upgrade key.
    Core::DicDataModel<EliteTrainingUpgradeData>* upgradesData = nullptr;
    // Set to true by each EliteTrainingModel::Init, whatever the save held.
    Core::DataVar<bool>* available = nullptr;
};

}  // namespace Orvane::Features::EliteTraining
