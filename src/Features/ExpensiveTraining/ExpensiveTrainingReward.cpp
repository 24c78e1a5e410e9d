/*
 * Grants the advanced training by setting its available flag through the model; unlocking it
 * remains a separate step.
 */
#include "Features/ExpensiveTraining/ExpensiveTrainingReward.h"

#include <stdexcept>

#include "Core/Context/GameContext.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"

namespace Orvane::Features::ExpensiveTraining {

void ExpensiveTrainingReward::Apply(Core::GameContext& ctx) {
    auto* repository = ctx.Find<ExpensiveTrainingRepository>();
    // A missing repository and a repository without a model both end as nullptr, so one check
    // covers the two cases.
    ExpensiveTrainingModel* model = repository != nullptr ? repository->Model() : nullptr;
    if (model == nullptr)
        throw std::logic_error("The advanced training is offered but the game has none");
    model->MakeAvailable();
}

void ExpensiveTrainingReward::ApplySilent(Core::GameContext&) {
    throw std::logic_error("The advanced training's reward has no silent form");
}

}  // namespace Orvane::Features::ExpensiveTraining
