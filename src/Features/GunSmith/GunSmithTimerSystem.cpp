/*
 * Drives the smith's clock from the frame update. The repository is looked up anew on each update,
 * so frames without a smith or its data pass quietly.
 */
#include "Features/GunSmith/GunSmithTimerSystem.h"

#include "Core/Context/GameContext.h"
#include "Features/GunSmith/GunSmithRepository.h"

namespace Orvane::Features::GunSmith {

void GunSmithTimerSystem::OnAwake(Core::GameContext& context) {
    ctx_ = &context;
    gameContext = &context;
}

void GunSmithTimerSystem::OnUpdate(const Core::UpdateVars&) {
    auto* repository = ctx_ != nullptr ? ctx_->Find<GunSmithRepository>() : nullptr;
    if (repository == nullptr || repository->model == nullptr || repository->model->data == nullptr)
        return;
    GunSmithModel& model = *repository->model;
    // The count is settled before the new remaining time is announced to its subscribers.
    model.CheckDay();
    model.remainingTime.Value(GunSmithModel::SecondsToMidnight());
}

}  // namespace Orvane::Features::GunSmith
