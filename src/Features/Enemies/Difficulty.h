#pragma once

#include <cstdint>

namespace Orvane::Features::Enemies {

// How hard the simulation rates a spawner.
enum class Difficulty : int32_t { None = 0, Easy = 1, Normal = 2, Hard = 3 };

}  // namespace Orvane::Features::Enemies
