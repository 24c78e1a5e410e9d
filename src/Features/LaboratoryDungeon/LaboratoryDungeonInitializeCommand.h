#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::LaboratoryDungeon {

// A start-up command: binds the laboratory run's building to its model.
struct LaboratoryDungeonInitializeCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class LaboratoryDungeonInitializeCommandRunner final
    : public Core::EmptyCommandRunner<LaboratoryDungeonInitializeCommand> {};

}  // namespace Orvane::Features::LaboratoryDungeon
