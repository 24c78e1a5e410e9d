#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Initializing {

// The debug console's clock offsets ("addDays", "addSeconds": whole numbers) and "print character"
// (whether the character stands in the world, where, and its health).
class StartupConsoleCommands {
public:
    StartupConsoleCommands() = delete;

    static void Add(Core::GameContext& context);
    static void Remove();
};

}  // namespace Orvane::Features::Initializing
