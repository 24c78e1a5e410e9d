#pragma once

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/GameContext.h"
#include "Features/Companions/CompanionCommands.h"
#include "Features/Inventory/InventoryModel.h"

namespace Orvane::Features::Inventory {

// The companion card closed: the inventory model's companionUpdate flag tells its watchers to look again.
class CompanionUpdateSubsystem final
    : public Core::CommandRunnerSubsystem<Companions::CompanionUpdateCommand> {
public:
    void Run(Companions::CompanionUpdateCommand, Core::GameContext& ctx) override {
        if (auto* inventory = ctx.Get<InventoryModel>())
            inventory->companionUpdate.Value(true);
    }
};

}  // namespace Orvane::Features::Inventory
