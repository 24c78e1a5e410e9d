#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Minimap {

class MinimapSubsystem;

// "print minimap", "print pointers", "pointer add KEY X Y Z" and "pointer remove KEY" for this game.
void AddMinimapConsoleCommands(Core::GameContext& ctx, const MinimapSubsystem& minimap);
void RemoveMinimapConsoleCommands(const MinimapSubsystem& minimap);

}  // namespace Orvane::Features::Minimap
