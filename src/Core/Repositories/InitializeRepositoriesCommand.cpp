/*
 * Runs the start-up Init of the repositories over a bin looked up once in OnStart and reused by
 * Run and Dispose.
 */
#include "Core/Repositories/InitializeRepositoriesCommand.h"

#include <fmt/format.h>

#include <typeinfo>

#include "Core/Utils/ShortTypeName.h"
#include "Engine/Log.h"

namespace Orvane::Core {

void InitializeRepositoryCommandRunner::OnStart(GameContext& context) {
    repositoriesBin = &context.GetBin<IModelRepository<>*>();
}

void InitializeRepositoryCommandRunner::Run(InitializeRepositoriesCommand, GameContext& ctx) {
    // Run also works before OnStart, but does not store the bin it fetches then.
    Bin<IModelRepository<>*>& bin =
        repositoriesBin != nullptr ? *repositoriesBin : ctx.GetBin<IModelRepository<>*>();
    Engine::Log::Info(fmt::format("Repositories initialization: {0}", bin.elems.length));
    for (IModelRepository<>* repository : bin) {
        repository->Init(ctx);
        // Logged after Init returns, so an Init that throws leaves no line of its own.
        Engine::Log::Info(ShortTypeName(typeid(*repository)));
    }
}

void InitializeRepositoryCommandRunner::Dispose() {
    CommandRunnerSubsystem::Dispose();
    if (repositoriesBin != nullptr)
        Core::Dispose(*repositoriesBin);
}

}  // namespace Orvane::Core
