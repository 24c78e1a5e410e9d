#include "Features/BigGoal/BigGoalRepository.h"

#include "Core/Context/GameContext.h"

namespace Orvane::Features::BigGoal {

void BigGoalRepository::Init(Core::GameContext& ctx) {
    config = ctx.Get<BigGoalConfig>();
    model = std::make_unique<BigGoalModel>();
    model->Init(data, config, ctx.Get<Core::BaseBalance>());
}

}  // namespace Orvane::Features::BigGoal
