/*
 * Answers a console command with the timeline step for a given play time. Add ties the command to
 * the runner and its context, PrintTimeline then looks the timeline up anew at each call, and
 * Remove detaches by the same runner.
 */
#include "Features/Simulation/Private/TimelineConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Engine/Console/Console.h"
#include "Features/Simulation/BuildSimulationCacheCommand.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::Simulation {

namespace {

using Engine::Console;
using Engine::ConsoleError;

using Driven = Core::ConsoleOwner<const BuildSimulationCacheCommandRunner>;

void PrintTimeline(Console& console, const BuildSimulationCacheCommandRunner&, Core::GameContext& ctx,
                   const Console::Arguments& arguments) {
    const SimulationData* timeline = ctx.Find<SimulationData>();
    if (timeline == nullptr)
        throw ConsoleError("the game has no progression timeline");
    // words[0] is read unchecked, which relies on the command being registered for exactly one
    // argument.
    const double minutes = Engine::ReadNumber(arguments.words[0]);
    if (minutes < 0)
        throw ConsoleError(fmt::format("'{}' is no play time (minutes, 0 or more)", arguments.words[0]));
    const SimulationStepData* step = timeline->Get(static_cast<float>(minutes));
    if (step == nullptr)
        throw ConsoleError("the progression timeline has no steps");
    // Get returns a pointer into the vector, so subtracting the vector's start gives the index;
    // index 0 is printed as step 1.
    const auto index = step - timeline->simulationStepsData.data();
    std::string text = fmt::format("timeline at {}: step {} of {}, play time {} (district {}, day {})\n",
                                   arguments.words[0], index + 1, timeline->simulationStepsData.size(),
                                   step->playTime, step->district, step->numDay);
    // GetGps repeats the lookup with the same float, so the income comes from the step printed
    // above.
    text += fmt::format("Money gps {}\ntotals:", timeline->GetGps(static_cast<float>(minutes), "Money"));
    for (const SimulationResourceData& resource : step->resourcesData)
        text += fmt::format(" {} {}", resource.key, resource.totalAmount);
    console.Print(std::move(text));
}

}  // namespace

void TimelineConsoleCommands::Add(const BuildSimulationCacheCommandRunner& owner, Core::GameContext& ctx) {
    Driven::Attach(owner, ctx);
    Console::Current().AddCommand("print timeline", "T: prints the timeline's step at T minutes of play", 1,
                                  1, Driven::Guarded("the game has no progression timeline", &PrintTimeline));
}

void TimelineConsoleCommands::Remove(const BuildSimulationCacheCommandRunner& owner) {
    // These names have to match those given to AddCommand in Add; a new command belongs in both
    // places.
    constexpr const char* Commands[] = {"print timeline"};
    Driven::Detach(owner, Commands);
}

}  // namespace Orvane::Features::Simulation
