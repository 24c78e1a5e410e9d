/*
 * Prints the buildings held in the subsystem's bin as one line of console text. Add attaches the
 * subsystem before it registers the command, whose guarded handler ends in PrintBuildings; Remove
 * detaches the same subsystem together with the command names.
 */
#include "Features/Buildings/Private/BuildingsConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Engine/Console/Console.h"
#include "Features/Buildings/BuildingCore.h"
#include "Features/Buildings/BuildingCoreSubsystem.h"

namespace Orvane::Features::Buildings {

namespace {

using Engine::Console;
using Driven = Core::ConsoleOwner<BuildingCoreSubsystem>;

// Remove hands this list to Detach, so a command registered in Add needs its name here too,
// spelled the same.
constexpr const char* Commands[] = {"print buildings"};

void PrintBuildings(Console& console, BuildingCoreSubsystem& subsystem, Core::GameContext&,
                    const Console::Arguments&) {
    std::string line = "buildings:";
    // A null bin counts as empty and ends in "buildings: none".
    const int32_t count = subsystem.bin != nullptr ? subsystem.bin->elems.length : 0;
    for (int32_t i = 0; i < count; ++i) {
        const BuildingCore& core = *subsystem.bin->elems.data[i];
        // The separator precedes the entry, so keys a and b give "buildings: a unlocked, on
        // screen, HUD action; b locked, off screen, no HUD action".
        line +=
            fmt::format("{} {} {}, {}, {}", i > 0 ? ";" : "", core.BuildingKey(),
                        core.IsUnlocked() ? "unlocked" : "locked", core.visible ? "on screen" : "off screen",
                        core.OffersHudAction() ? "HUD action" : "no HUD action");
    }
    console.Print(count > 0 ? line : line + " none");
}

}  // namespace

void BuildingsConsoleCommands::Add(BuildingCoreSubsystem& subsystem, Core::GameContext& ctx) {
    Driven::Attach(subsystem, ctx);
    Console::Current().AddCommand(
        "print buildings",
        ": lists the buildings with their state, whether on screen and whether offering their action", 0, 0,
        Driven::Guarded("the game has no buildings", &PrintBuildings));
}

void BuildingsConsoleCommands::Remove(const BuildingCoreSubsystem& subsystem) {
    Driven::Detach(subsystem, Commands);
}

}  // namespace Orvane::Features::Buildings
