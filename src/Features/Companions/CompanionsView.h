#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"

namespace Orvane::Engine {
class RenderTexture;
}

namespace Orvane::Features::Companions {

enum class CompanionViewCommandType : int32_t { Open = 0, Update = 1, Close = 2 };

// Sent by the HUD's crew button (Open), the card's equip and unequip buttons (Update) and the crew
// window's close buttons (Close); run at once.
struct CompanionsViewCommand : Core::ICommand {
    CompanionViewCommandType type = CompanionViewCommandType::Open;
};

// The offscreen target the crew preview draws into, published by whoever makes the render textures.
struct CompanionsRenderTarget {
    Engine::RenderTexture* texture = nullptr;
};

// What stands on one crew slot's stand point of the preview: the unit view and weapon view keys, empty
// for none.
struct CompanionInventorySlot {
    std::string companion;
    std::string view;
    std::string weaponView;
};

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

}  // namespace Orvane::Features::Companions
