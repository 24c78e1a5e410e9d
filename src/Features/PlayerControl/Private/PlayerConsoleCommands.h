#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::PlayerControl {

class PlayerSubsystem;

// "print player", "move X Z" and "kill player" for this game.
void AddPlayerConsoleCommands(Core::GameContext& ctx, PlayerSubsystem& player);
void RemovePlayerConsoleCommands(const PlayerSubsystem& player);

}  // namespace Orvane::Features::PlayerControl
