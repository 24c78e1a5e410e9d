/*
 * The gun smith's saved state: the smith's own level, the progress of the rolls and the day that
 * the daily roll count belongs to.
 */
#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::GunSmith {

class GunSmithData final : public Core::DataModel {
public:
    GunSmithData();

    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<bool>* isUnlocked = nullptr;
    // Holds the roll level, which starts at 1.
    Core::DataVar<int32_t>* rollStartRarity = nullptr;
    // Experience within the current roll level; a level-up subtracts its price.
    Core::DataVar<int32_t>* rollExp = nullptr;
    // Grows with rollExp but is not reduced by level-ups.
    Core::DataVar<int32_t>* rollTotalExp = nullptr;
    Core::DataVar<bool>* inited = nullptr;
    Core::DataVar<int32_t>* rollCount = nullptr;
    Core::DataVar<int32_t>* rollCountPerDay = nullptr;
    Core::DataVar<bool>* available = nullptr;
    // The date of the last start-up in date ticks.
    Core::DataVar<int64_t>* lastStartupDate = nullptr;
};

}  // namespace Orvane::Features::GunSmith
