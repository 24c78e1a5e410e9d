#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::GameResources {

class ResourcesRepository;

// The debug console's commands for the player's resources: `print resources` (every discovered
// resource with its amount, in designer order), `give RESOURCE AMOUNT`, `pay RESOURCE AMOUNT` (says
// whether it was paid; a short amount is no error) and `reward RESOURCE AMOUNT` (granted as a reward is:
// at once, with its pop-up queued to show when the fight allows). A key that names no configured resource, or
// an amount that is not a positive number, is a console error.
class ResourceConsoleCommands {
public:
    ResourceConsoleCommands() = delete;

    // Into the current game's console: the commands drive `repository` until it removes them.
    static void Add(ResourcesRepository& repository, Core::GameContext& ctx);
    // Only while the commands still drive `repository`; nothing once the game's engine state has gone.
    static void Remove(const ResourcesRepository& repository);
};

}  // namespace Orvane::Features::GameResources
