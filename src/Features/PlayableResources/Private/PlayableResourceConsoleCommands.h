#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::PlayableResources {

// "print destructibles" and "hit destructible KEY DAMAGE", for this game's destructible objects.
void AddPlayableResourceConsoleCommands(Core::GameContext& ctx);
void RemovePlayableResourceConsoleCommands(const Core::GameContext& ctx);

}  // namespace Orvane::Features::PlayableResources
