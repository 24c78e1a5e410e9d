/*
 * Owns the deferred save system across repeated initialisation: an old system is disposed before
 * its replacement is built and published in the context.
 */
#include "Core/Saving/DeferredSaveModule.h"

#include "Core/Context/GameContext.h"

namespace Orvane::Core {

void DeferredSaveModule::Init(GameContext& ctx) {
    if (deferredSaveSystem != nullptr)
        deferredSaveSystem->Dispose();
    deferredSaveSystem = std::make_unique<DeferredSaveSystem>(ctx, DelaySeconds);
    ctx.Set<DeferredSaveSystem>(deferredSaveSystem.get());
}

void DeferredSaveModule::Dispose(GameContext&) {
    if (deferredSaveSystem != nullptr)
        deferredSaveSystem->Dispose();
}

}  // namespace Orvane::Core
