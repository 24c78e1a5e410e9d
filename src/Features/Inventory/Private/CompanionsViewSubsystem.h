#pragma once

#include <array>

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Features/Companions/CompanionsView.h"

namespace Orvane::Features::Inventory {

using Companions::CompanionInventorySlot;
using Companions::CompanionsViewCommand;
using Companions::CompanionViewCommandType;

// The crew preview: each equipped companion with its unit view and weapon on the stand point of its slot,
// drawn into the companions' render texture that the crew window's raw image shows.
class CompanionsViewSubsystem final : public Core::CommandRunnerSubsystem<CompanionsViewCommand> {
public:
    static constexpr const char* WindowKey = "Companions";

    bool open = false;
    std::array<CompanionInventorySlot, 3> slotViews{};

    void Run(CompanionsViewCommand command, Core::GameContext& ctx) override;

private:
    void Open(Core::GameContext& ctx);
    // Empties every stand point and rebuilds those of the equipped slots.
    void UpdateView(Core::GameContext& ctx);
    void Close(Core::GameContext& ctx);
    void Draw(Core::GameContext& ctx);
};


}  // namespace Orvane::Features::Inventory
