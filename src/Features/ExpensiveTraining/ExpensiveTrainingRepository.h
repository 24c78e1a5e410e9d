#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingDataModel.h"

namespace Orvane::Features::ExpensiveTraining {

// Its save node under "main".
inline constexpr std::string_view ExpensiveTrainingsKey = "expensive_trainings";

// The expensive training, kept in a dictionary of one entry.
class ExpensiveTrainingRepository final
    : public Core::SaveNodeRepository<Core::DicDataModel<ExpensiveTrainingDataModel>, ExpensiveTrainingsKey> {
};

}  // namespace Orvane::Features::ExpensiveTraining
