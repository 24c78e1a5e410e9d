#pragma once

#include "Core/Stats/StatModType.h"
#include "Core/Stats/StatType.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Core {

// How designer data names the kinds of modifier.
inline constexpr Engine::EnumName<StatModType> StatModTypeNames[] = {
    {"Base", StatModType::Base},
    {"Flat", StatModType::Flat},
    {"PercentAdd", StatModType::PercentAdd},
    {"PercentMult", StatModType::PercentMult},
};

// The stat a designer field names by its name in the code; an asset error naming the field otherwise.
StatType ReadStatType(const Engine::AssetNode& node);

}  // namespace Orvane::Core
