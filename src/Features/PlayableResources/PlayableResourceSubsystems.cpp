/*
 * Sets up the destructible objects of a location and revives them after their cooldown. The create
 * runner gives each placed object its model and then adds it to a bin; the process subsystem walks
 * its bin of the same type every update and restores what is due. Both work from the saved health
 * and break time, so a cooldown carries on across sessions.
 */
#include "Features/PlayableResources/PlayableResourceSubsystems.h"

#include <stdexcept>

#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Utils/StringHash.h"
#include "Features/PlayableResources/PlayableResourceConsoleCommands.h"
#include "Features/PlayableResources/PlayableResourceRepository.h"
#include "Features/PlayableResources/ResourceCore.h"

namespace Orvane::Features::PlayableResources {

std::vector<ResourceProxyData>* LoadedLocationResources(Core::GameContext& ctx) {
    LocationResources* location = ctx.Find<LocationResources>();
    return location != nullptr ? &location->resources : nullptr;
}

void PlayableResourceCreateSubsystem::Run(CreateResourcesCommand, Core::GameContext& ctx) {
    std::vector<ResourceProxyData>* placements = LoadedLocationResources(ctx);
    // No published location means nothing to create, so the repository is required only past this
    // point.
    if (placements == nullptr)
        return;
    PlayableResourceRepository* repository = ctx.Find<PlayableResourceRepository>();
    if (repository == nullptr)
        throw std::logic_error("Destructible objects need the playable resource repository");
    Core::Bin<ResourceCore*>& cores = ctx.GetBin<ResourceCore*>();
    Core::MultiKeyBin<ResourceCore*>& byType = ctx.GetMultiKeyBin<ResourceCore*>();
    for (ResourceProxyData& placement : *placements) {
        if (placement.resourceCore == nullptr)
            continue;
        ResourceCore& core = *placement.resourceCore;
        // Must come before Health(), which reads through the model, and before the object enters
        // the bin, as OnUpdate uses the model without a null check.
        core.model = repository->Create(placement.key, placement.config);
        // An object saved broken stays broken until its cooldown has passed: shown whole and hittable
        // meanwhile, it would break again at once and drop its resources a second time.
        if (core.Health() <= 0.0) {
            core.SetHittable(false);
            core.ShowState(ResourceCore::DestroyedState);
        }
        Core::Add(cores, &core);
        // Many objects can share a kind: two placements of type "Tree" are both filed under the
        // hash of "Tree".
        Core::Add(byType, Core::StringHash(placement.config.type), &core);
    }
}

void PlayableResourceProcessSubsystem::OnAwake(Core::GameContext& ctx) {
    Subsystem::OnAwake(ctx);
    AddPlayableResourceConsoleCommands(ctx);
}

void PlayableResourceProcessSubsystem::Dispose() {
    if (gameContext != nullptr)
        RemovePlayableResourceConsoleCommands(*gameContext);
    Subsystem::Dispose();
}

void PlayableResourceProcessSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    for (int32_t i = 0; i < bin->elems.length; ++i) {
        ResourceCore& core = *bin->elems.data[i];
        const PlayableResourceModel& model = *core.model;
        // With a cooldown of 60 and a break at second 1000, second 1059 leaves 1 and the object
        // waits; second 1060 leaves 0 and it is restored. The health test passes over objects that
        // are damaged but not broken, so they are not healed here.
        if (model.staticData->cooldown + model.data->destroyedTime->Value() - vars.totalSeconds > 0 ||
            core.Health() > 0.0)
            continue;
        // Health above 0 keeps the object out of this branch from the next update on, so
        // destroyedTime can stay as it is.
        core.Health(model.staticData->hitPoints);
        core.SetHittable(true);
        core.ShowState(ResourceCore::WholeState);
    }
}

}  // namespace Orvane::Features::PlayableResources
