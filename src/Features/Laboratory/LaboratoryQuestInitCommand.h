#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Laboratory {

// A start-up command: sets up the laboratory quest character.
struct LaboratoryQuestInitCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class LaboratoryQuestInitCommandRunner final : public Core::EmptyCommandRunner<LaboratoryQuestInitCommand> {};

}  // namespace Orvane::Features::Laboratory
