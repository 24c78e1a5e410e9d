/*
 * Offers the gym to the player by setting `available` on the first gym's saved record. The
 * `unlocked` flag is left alone, so the membership is still bought separately. Without a gym,
 * Apply throws before writing anything.
 */
#include "Features/Training/TrainingReward.h"

#include <stdexcept>

#include "Core/Context/GameContext.h"
#include "Features/Training/TrainingRepository.h"

namespace Orvane::Features::Training {

void TrainingReward::Apply(Core::GameContext& ctx) {
    auto* repository = ctx.Find<TrainingRepository>();
    TrainingModel* model = repository != nullptr ? repository->First() : nullptr;
    if (model == nullptr)
        throw std::logic_error("The gym is offered but the game has no gym");
    model->data->available->Value(true);
}

void TrainingReward::ApplySilent(Core::GameContext&) {
    throw std::logic_error("The gym's reward has no silent form");
}

}  // namespace Orvane::Features::Training
