#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::Laboratory {

class LaboratoryUpgradeData final : public Core::DataModel {
public:
    LaboratoryUpgradeData();

    Core::DataVar<int32_t>* level = nullptr;
    // Unix seconds of the last progress step.
    Core::DataVar<int64_t>* lastRefresh = nullptr;
    // Research work towards the next level, in scientist-minutes.
    Core::DataVar<double>* elapsedPath = nullptr;
    Core::DataVar<bool>* researching = nullptr;
    Core::DataVar<bool>* ready = nullptr;
};

class LaboratoryData final : public Core::DataModel {
public:
    LaboratoryData();

    Core::DataVar<bool>* isUnlocked = nullptr;
    // One per upgrade, matched by position.
    Core::ListDataModel<LaboratoryUpgradeData>* laboratoryUpgradesData = nullptr;
    Core::DataVar<int32_t>* scientists = nullptr;
    Core::DataVar<int32_t>* state = nullptr;
    Core::DataVar<int32_t>* progress = nullptr;
    Core::DataVar<int32_t>* research = nullptr;
    Core::DataVar<int32_t>* level = nullptr;
};

}  // namespace Orvane::Features::Laboratory
