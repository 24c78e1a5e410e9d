#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::Heist {

class HeistStageData final : public Core::DataModel {
public:
    HeistStageData();

    Core::DataVar<bool>* completed = nullptr;
};

class HeistData final : public Core::DataModel {
public:
    HeistData();

    // One per stage, in stage order.
    Core::ListDataModel<HeistStageData>* stagesData = nullptr;
    Core::DataVar<bool>* unlocked = nullptr;
    // Unix seconds of the last ticket refill.
    Core::DataVar<int64_t>* lastRefresh = nullptr;
    // The current step of the heist quest.
    Core::DataVar<int32_t>* state = nullptr;
    Core::DataVar<int32_t>* progress = nullptr;
    Core::DataVar<int32_t>* level = nullptr;
};

}  // namespace Orvane::Features::Heist
