#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Location {

class TemporaryLocationRepository;

// The debug console's commands for the city: `print location` (the district under the player or, without
// a character, under the camera's view; the districts switched on; the placed objects by kind) and
// `teleport X Z` (the character there, or else the camera's view centred there).
class LocationConsoleCommands {
public:
    LocationConsoleCommands() = delete;

    static void Add(TemporaryLocationRepository& repository, Core::GameContext& ctx);
    // Only while the commands still belong to `repository`; nothing once the game's engine state has gone.
    static void Remove(const TemporaryLocationRepository& repository);
};

}  // namespace Orvane::Features::Location
