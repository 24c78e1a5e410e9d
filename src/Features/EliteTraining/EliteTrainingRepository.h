#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/EliteTraining/EliteTrainingData.h"

namespace Orvane::Features::EliteTraining {

// Its save node under "main".
inline constexpr std::string_view EliteTrainingDataKey = "EliteTrainingData";

// The elite training: one record.
class EliteTrainingRepository final
    : public Core::SaveNodeRepository<EliteTrainingData, EliteTrainingDataKey> {};

}  // namespace Orvane::Features::EliteTraining
