#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Shooting {

// "print unit" (the character's combat numbers as the unit code reads them, and its effects), "print
// unit ID" (a training dummy's health, stats and effects), "spawn enemy X Z" (an enemy from its pool,
// standing at that point), "spawn dummy X Z" (a training dummy there) and "hit TARGET DAMAGE" (a dummy's
// number, or "player" for the latest dummy hitting back, through the damage rules).
void AddUnitConsoleCommands(Core::GameContext& ctx);
void RemoveUnitConsoleCommands(const Core::GameContext& ctx);

}  // namespace Orvane::Features::Shooting
