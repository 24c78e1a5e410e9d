#pragma once

#include <cstdint>
#include <map>

namespace Orvane::Features::Simulation {

class SimulationData;

struct DistrictTotals {
    double TotalMoney = 0.0;
    double TotalStones = 0.0;
};

// What a player has earned in total by the time each district is reached, read from the progression
// timeline once at start-up for the cost formulas.
class SimulationCache {
public:
    std::map<int32_t, DistrictTotals> districtTotals;

    // Reads the timeline at each district's optimum play time, districts 0 to 20. Throws
    // std::runtime_error when a step it reads lacks "Money" or "SharpeningStone". An empty timeline
    // leaves every total at 0.
    void BuildCache(const SimulationData& simulationData);
    // Zero totals for a district not in the cache.
    DistrictTotals GetTotals(int32_t district) const;
};

}  // namespace Orvane::Features::Simulation
