#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"

namespace Orvane::Features::Workshop {

// A start-up command: binds the workshop building to its model.
struct WorkshopInitializeCommand : Core::ICommand {};

// Brings the location's workshop to life over the workshop model, with its minimap marker, published in
// the bins of BuildingCore and WorkshopCore. Without a placement there is nothing to bind.
class WorkshopInitializeCommandRunner final : public Core::CommandRunnerSubsystem<WorkshopInitializeCommand> {
public:
    void Run(WorkshopInitializeCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    Core::Publications published_;
};

}  // namespace Orvane::Features::Workshop
