#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Quests {

// "print quests" (the running quests) and "trigger quest KEY PROGRESS" for this game.
void AddQuestConsoleCommands(Core::GameContext& ctx);
void RemoveQuestConsoleCommands(const Core::GameContext& ctx);

}  // namespace Orvane::Features::Quests
