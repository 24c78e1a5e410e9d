#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"

namespace Orvane::Features::GunSmith {

// A start-up command: binds the gun smith building to its model.
struct GunSmithCreateAndInitializeCommand : Core::ICommand {};

// Gives the location's gun smith its building, published in the bin of BuildingCore and in the key bin
// of GunSmithCore by the hash of its config key. Without a placed smith there is nothing to bind.
class GunSmithCreateAndInitializeCommandRunner final
    : public Core::CommandRunnerSubsystem<GunSmithCreateAndInitializeCommand> {
public:
    void Run(GunSmithCreateAndInitializeCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    Core::Publications published_;
};

}  // namespace Orvane::Features::GunSmith
