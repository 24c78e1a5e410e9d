#pragma once

#include <cstdint>

#include "Engine/Assets/AssetJson.h"

namespace Orvane::Game {

// What a business's stat rows show.
enum class BusinessStats : int32_t { Speed = 0, Production = 1, Consumption = 2 };

inline constexpr Engine::EnumName<BusinessStats> BusinessStatsNames[] = {
    {"Speed", BusinessStats::Speed},
    {"Production", BusinessStats::Production},
    {"Consumption", BusinessStats::Consumption},
};

}  // namespace Orvane::Game

// Named as Business::BusinessStats by the businesses and their windows.
namespace Orvane::Features::Business {
using Game::BusinessStats;
using Game::BusinessStatsNames;
}  // namespace Orvane::Features::Business
