/*
 * Samples the timeline once per district and answers later lookups from a map.
 */
#include "Features/Simulation/SimulationCache.h"

#include "Core/Repositories/Balance.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::Simulation {

void SimulationCache::BuildCache(const SimulationData& simulationData) {
    const auto districts = static_cast<int32_t>(Core::Balance::DistrictTimings.size());
    // The bound is inclusive: 20 timings give 21 entries, districts 0 to 20.
    for (int32_t district = 0; district <= districts; ++district) {
        const SimulationStepData* step = simulationData.Get(Core::Balance::DistrictToOptimumTime(district));
        // Null means an empty timeline, so this returns on the first pass with the map untouched.
        if (step == nullptr)
            return;
        districtTotals[district] = {TotalOf(*step, "Money"), TotalOf(*step, "SharpeningStone")};
    }
}

DistrictTotals SimulationCache::GetTotals(int32_t district) const {
    const auto found = districtTotals.find(district);
    return found == districtTotals.end() ? DistrictTotals{} : found->second;
}

}  // namespace Orvane::Features::Simulation
