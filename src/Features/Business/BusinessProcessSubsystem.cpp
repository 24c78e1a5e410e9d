/*
 * Passes the frame's total game seconds and the resources repository to the model of each building
 * in the bin. The frame is skipped while the bin is missing or empty, or while the game has no
 * resources repository.
 */
#include "Features/Business/BusinessProcessSubsystem.h"

#include "Core/FrameLoop/UpdateVars.h"
#include "Features/Business/BusinessModel.h"
#include "Features/Business/Private/BusinessCore.h"
#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::Business {

void BusinessProcessSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (bin == nullptr || bin->elems.length == 0)
        return;
    // Looked up once and then kept; until it is found, each frame with a non-empty bin searches
    // again.
    if (resourcesRepository == nullptr)
        resourcesRepository = gameContext->Find<GameResources::ResourcesRepository>();
    if (resourcesRepository == nullptr)
        return;
    for (int32_t i = 0; i < bin->elems.length; ++i) {
        BusinessCore* core = bin->elems.data[i];
        if (core->model != nullptr)
            core->model->Process(*resourcesRepository, vars.totalSeconds);
    }
}

}  // namespace Orvane::Features::Business
