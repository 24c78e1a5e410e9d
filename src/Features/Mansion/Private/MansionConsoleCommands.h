#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Mansion {

class MansionRepository;

// The debug console's mansion commands: `print crew` shows the crew count against the capacity, `mansion
// level N` builds the mansion up to a level (the rooms that raise it are not in the game yet).
class MansionConsoleCommands {
public:
    MansionConsoleCommands() = delete;

    static void Add(MansionRepository& repository, Core::GameContext& ctx);
    static void Remove(const MansionRepository& repository);
};

}  // namespace Orvane::Features::Mansion
