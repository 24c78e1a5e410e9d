/*
 * Makes the coffee shop available, though not unlocked, and then runs a camera focus process for
 * each shop building in the context's bin.
 */
#include "Features/EliteTraining/CoffeeShopReward.h"

#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/EliteTraining/EliteTrainingRepository.h"
#include "Features/EliteTraining/Private/EliteTrainingCore.h"

namespace Orvane::Features::EliteTraining {

void CoffeeShopReward::Construct(Core::GameContext&) {
    icon = "coffee_icon";
}

void CoffeeShopReward::Apply(Core::GameContext& ctx) {
    // Set before the camera moves, because EliteTrainingCore::OnScreen shows the unlock bar only
    // for an available shop. Without a repository or model this is skipped and the focus still
    // runs.
    if (auto* repository = ctx.Find<EliteTrainingRepository>(); repository != nullptr && repository->model)
        repository->model->data->available->Value(true);
    const Core::Bin<EliteTrainingCore*>& shops = ctx.GetBin<EliteTrainingCore*>();
    for (int32_t i = 0; i < shops.elems.length; ++i) {
        ::Orvane::Camera::FocusCameraProcess focus;
        focus.title = "Coffee Shop Available";
        focus.position = shops.elems.data[i]->pos;
        Core::ExecuteProcess(ctx, focus);
    }
}

}  // namespace Orvane::Features::EliteTraining
