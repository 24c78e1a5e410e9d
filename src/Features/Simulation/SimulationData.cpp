#include "Features/Simulation/SimulationData.h"

#include <stdexcept>
#include <string>

namespace Orvane::Features::Simulation {

double TotalOf(const SimulationStepData& step, std::string_view key) {
    for (const SimulationResourceData& resource : step.resourcesData)
        if (resource.key == key)
            return resource.totalAmount;
    throw std::runtime_error("The progression timeline has no \"" + std::string(key) + "\" at play time " +
                             std::to_string(step.playTime));
}

const SimulationStepData* SimulationData::Get(float timing) const {
    if (simulationStepsData.empty())
        return nullptr;
    for (const SimulationStepData& step : simulationStepsData)
        if (step.playTime >= timing)
            return &step;
    return &simulationStepsData.back();
}

double SimulationData::GetGps(float playTime, std::string_view key) const {
    if (const SimulationStepData* step = Get(playTime))
        for (const SimulationResourceData& resource : step->resourcesData)
            if (resource.key == key)
                return resource.gps;
    return 0.0;
}

SimulationData SimulationData::Read(const Engine::AssetNode& node) {
    SimulationData timeline;
    timeline.simulationStepsData = node.List("simulationStepsData", [](const Engine::AssetNode& stepNode) {
        SimulationStepData step;
        step.playTime = stepNode.Float("playTime");
        step.dps = stepNode.OptionalDouble("dps").value_or(0.0);
        step.resourcesData = stepNode.List("resourcesData", [](const Engine::AssetNode& r) {
            return SimulationResourceData{r.String("key"), r.Double("gps"), r.Double("amount"),
                                          r.Double("totalAmount"),
                                          r.OptionalDouble("farmedInThisSnapshot").value_or(0.0)};
        });
        step.statData = stepNode.OptionalList("statData", [](const Engine::AssetNode& s) {
            return SimulationStatData{s.String("statType"), s.Double("value")};
        });
        return step;
    });
    for (std::size_t i = 1; i < timeline.simulationStepsData.size(); ++i)
        if (timeline.simulationStepsData[i].playTime < timeline.simulationStepsData[i - 1].playTime)
            node.Field("simulationStepsData")
                .At(i)
                .Field("playTime")
                .Fail("must not fall below the step before");
    return timeline;
}

}  // namespace Orvane::Features::Simulation
