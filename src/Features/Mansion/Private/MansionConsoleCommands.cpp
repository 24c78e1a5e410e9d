/*
 * Lets the debug console read the mansion's crew and set its level. Both handlers work on the
 * repository that Add attached to Driven, and Guarded wraps them with the message for a game that
 * has no mansion. Remove detaches the repository together with the command names.
 */
#include "Features/Mansion/Private/MansionConsoleCommands.h"

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Engine/Console/Console.h"
#include "Features/Mansion/MansionRepository.h"
#include "Game/ConsoleNumbers.h"

namespace Orvane::Features::Mansion {

namespace {

using Engine::Console;
using Driven = Core::ConsoleOwner<MansionRepository>;

// Remove passes this list on, so its names have to match those given to AddCommand.
constexpr const char* Commands[] = {"print crew", "mansion level"};
constexpr int32_t HighestLevel = 50;

void PrintCrew(Console& console, MansionRepository& repository, Core::GameContext&, const Console::Arguments&) {
    const MansionModel& mansion = *repository.model;
    console.Print(fmt::format("crew: {}/{} at mansion level {}", mansion.Amount(), mansion.capacity.Value(),
                              mansion.Level()));
}

void SetLevel(Console& console, MansionRepository& repository, Core::GameContext&,
              const Console::Arguments& arguments) {
    const int32_t level = Game::ParseCount(arguments.words[0], 0, HighestLevel, "mansion levels");
    MansionModel& mansion = *repository.model;
    // The model's level subscription sets the capacity that the next line prints: level 10 gives
    // room for 250. The crew count is not touched here, so a lower level can leave it above the
    // capacity.
    mansion.data->mainData->level->Value(level);
    console.Print(fmt::format("the mansion is at level {}, room for {} crew", level, mansion.capacity.Value()));
}

}  // namespace

void MansionConsoleCommands::Add(MansionRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    console.AddCommand("print crew", ": shows the mansion's crew against its capacity", 0, 0,
                       Driven::Guarded("the game has no mansion", &PrintCrew));
    console.AddCommand("mansion level", "N: builds the mansion to level N (0 to 50)", 1, 1,
                       Driven::Guarded("the game has no mansion", &SetLevel));
}

void MansionConsoleCommands::Remove(const MansionRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::Mansion
