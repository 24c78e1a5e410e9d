#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Companions {

class CompanionModel;

// Sent when a companion joins and leaves the crew. Companions do not walk the city, so their runners
// have nothing to build or tear down.
struct AssemblyCompanionCommand : Core::ICommand {
    CompanionModel* model = nullptr;
};
struct DestroyCompanionCommand : Core::ICommand {
    CompanionModel* model = nullptr;
};

// Sent when the companion card closes: what the player did there (unlocked, levelled, equipped) may
// change which companions call for attention, so whoever keeps the crew's markers looks again.
struct CompanionUpdateCommand : Core::ICommand {};

class AssemblyCompanionSubsystem final : public Core::EmptyCommandRunner<AssemblyCompanionCommand> {};
class DestroyCompanionSubsystem final : public Core::EmptyCommandRunner<DestroyCompanionCommand> {};

}  // namespace Orvane::Features::Companions
