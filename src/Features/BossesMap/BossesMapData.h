#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::BossesMap {

// One boss of the map.
class BossMapData final : public Core::DataModel {
public:
    BossMapData();

    Core::DataVar<bool>* killed = nullptr;
    Core::DataVar<bool>* claimed = nullptr;
    Core::DataVar<bool>* animated = nullptr;
    Core::DataVar<bool>* unlocked = nullptr;
    // Unix seconds at the end of the latest arena run.
    Core::DataVar<int64_t>* lastTry = nullptr;
    // The date of the latest start-up in date ticks.
    Core::DataVar<int64_t>* lastStartupDate = nullptr;
    // Wins since the daily reset.
    Core::DataVar<int32_t>* dayBattles = nullptr;
    Core::DataVar<bool>* canTry = nullptr;
};

class BossesMapData final : public Core::DataModel {
public:
    BossesMapData();

    // Element i belongs to boss i.
    Core::ListDataModel<BossMapData>* bossesData = nullptr;
};

}  // namespace Orvane::Features::BossesMap
