#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Character {

// "print unit" (the character's combat numbers as the unit code reads them) and "spawn enemy X Z" (an
// enemy from its pool, standing at that point).
void AddUnitConsoleCommands(Core::GameContext& ctx);
void RemoveUnitConsoleCommands(const Core::GameContext& ctx);

}  // namespace Orvane::Features::Character
