#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::Simulation {

const SimulationStepData* SimulationData::Get(float timing) const {
    if (simulationStepsData.empty())
        return nullptr;
    for (const SimulationStepData& step : simulationStepsData)
        if (step.playTime >= timing)
            return &step;
    return &simulationStepsData.back();
}

}  // namespace Orvane::Features::Simulation
