#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/Training/TrainingDataModel.h"

namespace Orvane::Features::Training {

// Its save node under "main".
inline constexpr std::string_view TrainingsKey = "trainings";

// The basic training buildings, by training key.
class TrainingRepository final
    : public Core::SaveNodeRepository<Core::DicDataModel<TrainingDataModel>, TrainingsKey> {};

}  // namespace Orvane::Features::Training
