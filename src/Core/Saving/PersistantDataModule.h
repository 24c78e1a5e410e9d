#pragma once

#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Command.h"
#include "Core/Commands/LoadDataCommand.h"
#include "Core/Context/Publications.h"

namespace Orvane::Core {

// Loads the save file at boot: the boot executes LoadDataCommand before any subsystem is awake, so this
// module is the runner that reads the file, exactly once, into the tree the boot has just built.
class PersistantDataModule : public ScriptableModule, public ICommandRunner<LoadDataCommand> {
public:
    void Init(GameContext& ctx) override;
    void Dispose(GameContext& ctx) override;
    // Loads the file into the provider's own tree.
    void Run(LoadDataCommand command, GameContext& ctx) override;

private:
    Publications publications_;
};

}  // namespace Orvane::Core
