#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::GangHire {

// The save layout of the gang: how many units of each type were hired and where they stand, and the
// hire queue. No repository of the game saves them yet.

// One unit type, under its key in "GangUnitData".
class GangUnitData final : public Core::DataModel {
public:
    GangUnitData();

    Core::DataVar<int32_t>* amount = nullptr;
    Core::DataVar<bool>* equipped = nullptr;
    Core::DataVar<std::string>* socket = nullptr;
};

// A queued hire: the unit key.
class GangHireQueueElem final : public Core::DataModel {
public:
    GangHireQueueElem();

    Core::DataVar<std::string>* key = nullptr;
};

using GangHireQueueData = Core::ListDataModel<GangHireQueueElem>;

// "GangHireData": the queue and when the unit at its head began.
class GangHireData final : public Core::DataModel {
public:
    GangHireData();

    GangHireQueueData* queueData = nullptr;
    // Unix seconds.
    Core::DataVar<int64_t>* lastHire = nullptr;
};

}  // namespace Orvane::Features::GangHire
