#pragma once

#include <cstdint>
#include <string>

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Features/Inventory/InventoryViewCommand.h"

namespace Orvane::Engine {
class RenderTexture;
}

namespace Orvane::Features::Inventory {

// The preview rig: draws the worn skin, the equipped weapon and the weapon's apparel, and on the bike
// tab the bike of its tier, into the screen-sized render texture that the inventory's and the bike
// tab's raw images show.
class InventoryViewSubsystem final : public Core::CommandRunnerSubsystem<InventoryViewCommand> {
public:
    // What the character's animator was told last: the weapon's animation (0: unarmed) and whether
    // its hands follow the weapon's handles.
    int32_t weaponType = 0;
    bool weaponIK = false;
    // The rig is out; the bike's camera renders instead of the character's.
    bool open = false;
    bool mountOpen = false;

    void Run(InventoryViewCommand command, Core::GameContext& ctx) override;

private:
    void Open(Core::GameContext& ctx);
    void UpdateView(Core::GameContext& ctx);
    void ShowIn(Core::GameContext& ctx, const char* windowKey);
    void Close();
    Engine::RenderTexture* Texture(Core::GameContext& ctx) const;
    void Draw(Core::GameContext& ctx);
};

}  // namespace Orvane::Features::Inventory
