#pragma once

#include "Core/Context/Bin.h"
#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Repositories/IModelRepository.h"

namespace Orvane::Core {

// Executed at once by the initializer once the subsystems have started.
struct InitializeRepositoriesCommand : ICommand {};

// Initialises every repository of the repository bin in bin order (the registration order), so a
// repository may use in its Init any repository registered before it.
class InitializeRepositoryCommandRunner final : public CommandRunnerSubsystem<InitializeRepositoriesCommand>,
                                                public IStart {
public:
    Bin<IModelRepository<>*>* repositoriesBin = nullptr;

    void OnStart(GameContext& context) override;
    // Logs "Repositories initialization: N", then each repository's type name as it is initialised.
    void Run(InitializeRepositoriesCommand command, GameContext& ctx) override;
    // The runner's own disposal, then the repository bin emptied with its listener lists, telling nobody.
    void Dispose() override;
};

}  // namespace Orvane::Core
