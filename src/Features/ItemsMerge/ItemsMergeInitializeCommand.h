#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"

namespace Orvane::Features::ItemsMerge {

// A start-up command: binds the merge building to its model.
struct ItemsMergeInitializeCommand : Core::ICommand {};

// Brings the location's merge building to life over the merge model, published in the bins of
// BuildingCore and ItemsMergeCore. Without a placement there is nothing to bind.
class ItemsMergeInitializeCommandRunner final : public Core::CommandRunnerSubsystem<ItemsMergeInitializeCommand> {
public:
    void Run(ItemsMergeInitializeCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    Core::Publications published_;
};

}  // namespace Orvane::Features::ItemsMerge
