/*
 * Turns a repository's wish to save into a command run on the context; the repository argument is
 * not read.
 */
#include "Core/Repositories/RepositoryExtensions.h"

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Saving/SaveCommands.h"

namespace Orvane::Core {

void RequestSave(const IModelRepository<>&, GameContext& ctx) {
    ExecuteImmediate(ctx, DeferredSaveCommand{});
}

void SaveImmediately(const IModelRepository<>&, GameContext& ctx) {
    ExecuteImmediate(ctx, ImmediateSaveCommand{});
}

}  // namespace Orvane::Core
