#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Gates {

class GatesRepository;

// The debug console's commands for the district gates: `print gates` (each gate with whether it is open
// and what opens it) and `open gate KEY` (opens it as its reward does). A key that names no gate is a
// console error.
class GatesConsoleCommands {
public:
    GatesConsoleCommands() = delete;

    static void Add(GatesRepository& repository, Core::GameContext& ctx);
    // Only while the commands still drive `repository`; nothing once the game's engine state has gone.
    static void Remove(const GatesRepository& repository);
};

}  // namespace Orvane::Features::Gates
