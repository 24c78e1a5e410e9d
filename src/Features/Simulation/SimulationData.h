#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/AssetJson.h"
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

// The `totalAmount` of the step's first entry of `key`. Throws std::runtime_error when the step has none.
double TotalOf(const SimulationStepData& step, std::string_view key);

// The progression timeline: snapshots of a simulated player, by play time ascending. Balance formulas
// read it as their yardstick of how rich and strong a player is after so many minutes.
class SimulationData {
public:
    std::vector<SimulationStepData> simulationStepsData;

    // The first step whose play time is not below `timing`, else the last one; nullptr for an empty
    // timeline.
    const SimulationStepData* Get(float timing) const;
    // The income per second of `key` at the step Get(playTime) picks; 0 when that step does not list
    // the resource or the timeline is empty.
    double GetGps(float playTime, std::string_view key) const;

    // {"simulationStepsData": [{"playTime", "dps"?, "resourcesData": [{"key", "gps", "amount",
    // "totalAmount", "farmedInThisSnapshot"?}], "statData"?: [{"statType", "value"}]}]}, play times rising.
    static SimulationData Read(const Engine::AssetNode& node);
};

}  // namespace Orvane::Features::Simulation
