#pragma once

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Saving/SaveCommands.h"

namespace Orvane::Core {

// The runners through which features ask for saves and the load.

// Starts an asynchronous save; nobody waits for it.
class SaveDataSubsystem : public CommandRunnerSubsystem<SaveDataCommand> {
public:
    void Run(SaveDataCommand command, GameContext& ctx) override;
};

class ImmediateSaveSubsystem : public CommandRunnerSubsystem<ImmediateSaveCommand> {
public:
    void Run(ImmediateSaveCommand command, GameContext& ctx) override;
};

// Records the request on the context's deferred save system unless that system is disposed.
class DeferredSaveSubsystem : public CommandRunnerSubsystem<DeferredSaveCommand> {
public:
    void Run(DeferredSaveCommand command, GameContext& ctx) override;
};

// Loads the save file into the context's save tree.
class LoadDataSubsystem : public CommandRunnerSubsystem<LoadDataCommand> {
public:
    void Run(LoadDataCommand command, GameContext& ctx) override;
};

}  // namespace Orvane::Core
