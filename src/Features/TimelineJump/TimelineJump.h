#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Simulation {
struct SimulationStepData;
}

// The testers' jump through the progression timeline: one snapshot pushed into the live game, so that
// the economy of a player after so many minutes of play can be tried at once.
namespace Orvane::Features::TimelineJump {

// Push the step the timeline picks for `time` minutes (Get, GetPrev, GetNext); each returns the step it
// pushed. Throws std::runtime_error, changing nothing, when the game has no timeline.
const Simulation::SimulationStepData& SetTimeData(Core::GameContext& ctx, float time);
const Simulation::SimulationStepData& SetPrevTimeData(Core::GameContext& ctx, float time);
const Simulation::SimulationStepData& SetNextTimeData(Core::GameContext& ctx, float time);

// Sets the debug "time" to the step's play time, then the resources, the production businesses'
// upgrade lines, the items (all worn), the basic and advanced trainings, the gun smith, the coffee
// shop, the gates, the bike's upgrades and the laboratory, each in that order through its repository. A list the
// step leaves empty leaves its part alone. The step is checked against the game first: an unknown key
// or a list shorter than the game's lines throws std::invalid_argument naming it, before anything
// changes.
void SetTimeDataInternal(Core::GameContext& ctx, const Simulation::SimulationStepData& step);

}  // namespace Orvane::Features::TimelineJump
