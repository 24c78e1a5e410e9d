#pragma once

#include <string>
#include <vector>

namespace Orvane::Features::Simulation {

// One stat of the simulated player: the stat kind's name and its value.
struct SimulationStatValue {
    std::string statType;
    double value = 0.0;
};

// A point of the progression timeline: the simulated player after `playTime` seconds.
struct SimulationStep {
    float playTime = 0.0f;
    double dps = 0.0;
    std::vector<SimulationStatValue> stats;
};

}  // namespace Orvane::Features::Simulation
