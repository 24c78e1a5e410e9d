/*
 * Lists the stats a business can show and pairs each with its text name.
 */
#pragma once

#include <cstdint>

#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::Business {

// What a business's stat rows show.
enum class BusinessStats : int32_t { Speed = 0, Production = 1, Consumption = 2 };

// The compiler does not tie this table to the enum, so a new stat needs a row here too.
inline constexpr Engine::EnumName<BusinessStats> BusinessStatsNames[] = {
    {"Speed", BusinessStats::Speed},
    {"Production", BusinessStats::Production},
    {"Consumption", BusinessStats::Consumption},
};

}  // namespace Orvane::Features::Business
