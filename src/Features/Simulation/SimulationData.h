#pragma once

#include <string>
#include <vector>

#include "Features/Simulation/SimulationResourceData.h"

namespace Orvane::Features::Simulation {

// One named stat of the simulated player.
struct SimulationStatData {
    std::string statType;
    double value = 0.0;
};

// One snapshot of the simulated player's economy.
struct SimulationStepData {
    // Minutes of play.
    float playTime = 0.0f;
    double dps = 0.0;
    std::vector<SimulationResourceData> resourcesData;
    std::vector<SimulationStatData> statData;
};

// The progression timeline: snapshots of a simulated player, by play time ascending. Balance formulas
// read it as their yardstick of how rich and strong a player is after so many minutes.
class SimulationData {
public:
    std::vector<SimulationStepData> simulationStepsData;

    // The first step whose play time is not below `timing`, else the last one; nullptr for an empty
    // timeline.
    const SimulationStepData* Get(float timing) const;
};

}  // namespace Orvane::Features::Simulation
