#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Business {

class BusinessRepository;

// The debug console's commands for the timed businesses: `print businesses` (each placed business with
// whether it is opened) and `reward business KEY` (unlocks it as the game's business reward does, with
// the rating request and the camera tour queued). A key that names no placed business is a console
// error.
class BusinessConsoleCommands {
public:
    BusinessConsoleCommands() = delete;

    static void Add(BusinessRepository& repository, Core::GameContext& ctx);
    // Only while the commands still drive `repository`; nothing once the game's engine state has gone.
    static void Remove(const BusinessRepository& repository);
};

}  // namespace Orvane::Features::Business
