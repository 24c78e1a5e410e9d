#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::ItemsMerge {

// A start-up command: binds the merge building to its model.
struct ItemsMergeInitializeCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class ItemsMergeInitializeCommandRunner final : public Core::EmptyCommandRunner<ItemsMergeInitializeCommand> {
};

}  // namespace Orvane::Features::ItemsMerge
