#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::ExpensiveTraining {

// Levels bought in one tiered upgrade line.
class TieredUpgradeDataModel final : public Core::DataModel {
public:
    TieredUpgradeDataModel();

    Core::DataVar<int32_t>* lvl = nullptr;
};

// The expensive training, the one entry "expensive_training" of "expensive_trainings".
class ExpensiveTrainingDataModel final : public Core::DataModel {
public:
    ExpensiveTrainingDataModel();

    // 0 while locked, 1 after the unlock, up to 5.
    Core::DataVar<int32_t>* tier = nullptr;
    Core::DataVar<bool>* available = nullptr;
    Core::DataVar<bool>* unlocked = nullptr;
    // One per upgrade line, matched by position.
    Core::ListDataModel<TieredUpgradeDataModel>* upgrades = nullptr;
};

}  // namespace Orvane::Features::ExpensiveTraining
