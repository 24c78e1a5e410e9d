#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Buildings {

class BuildingCoreSubsystem;

// "print buildings": every building of the on-screen test with its key, state, whether it is on screen
// and whether it offers its HUD action now.
struct BuildingsConsoleCommands {
    static void Add(BuildingCoreSubsystem& subsystem, Core::GameContext& ctx);
    static void Remove(const BuildingCoreSubsystem& subsystem);
};

}  // namespace Orvane::Features::Buildings
