#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"

namespace Orvane::Features::Mounts {

// A start-up command: sets up the bike garage building.
struct MountGarageInitCommand : Core::ICommand {};

// Brings the location's garage to life over the bike model, with its minimap marker, published in the
// bins of BuildingCore and MountGarageCore; an owner not yet offered the garage is offered it now. In
// variant "D" of "WithBikeBlackMarket" there is no garage.
class MountGarageInitCommandRunner final : public Core::CommandRunnerSubsystem<MountGarageInitCommand> {
public:
    void Run(MountGarageInitCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    Core::Publications published_;
};

}  // namespace Orvane::Features::Mounts
