#include "Features/Simulation/SimulationData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Orvane::Features::Simulation {

namespace {

const SimulationResourceData* Find(const SimulationStepData* step, std::string_view key) {
    if (step != nullptr)
        for (const SimulationResourceData& resource : step->resourcesData)
            if (resource.key == key)
                return &resource;
    return nullptr;
}

}  // namespace

double TotalOf(const SimulationStepData& step, std::string_view key) {
    if (const SimulationResourceData* resource = Find(&step, key))
        return resource->totalAmount;
    throw std::runtime_error("The progression timeline has no \"" + std::string(key) + "\" at play time " +
                             std::to_string(step.playTime));
}

std::size_t SimulationData::IndexOf(float timing) const {
    const std::size_t count = simulationStepsData.size();
    for (std::size_t i = 0; i < count; ++i)
        if (simulationStepsData[i].playTime >= timing)
            return i;
    // Past the end (or not a number): the last step.
    return count == 0 ? 0 : count - 1;
}

const SimulationStepData* SimulationData::Get(float timing) const {
    if (simulationStepsData.empty())
        return nullptr;
    return &simulationStepsData[IndexOf(timing)];
}

const SimulationStepData* SimulationData::GetPrev(float timing) const {
    if (simulationStepsData.empty())
        return nullptr;
    const std::size_t index = IndexOf(timing);
    return &simulationStepsData[index == 0 ? 0 : index - 1];
}

const SimulationStepData* SimulationData::GetNext(float timing) const {
    if (simulationStepsData.empty())
        return nullptr;
    return &simulationStepsData[std::min(IndexOf(timing) + 1, simulationStepsData.size() - 1)];
}

double SimulationData::GetGps(float playTime, std::string_view key) const {
    const SimulationResourceData* resource = Find(Get(playTime), key);
    return resource == nullptr ? 0.0 : resource->gps;
}

double SimulationData::GetTotal(float playTime, std::string_view key) const {
    const SimulationResourceData* resource = Find(Get(playTime), key);
    return resource == nullptr ? 0.0 : resource->totalAmount;
}

SimulationData SimulationData::Read(const Engine::AssetNode& node) {
    SimulationData timeline;
    timeline.simulationStepsData = node.List("simulationStepsData", [](const Engine::AssetNode& stepNode) {
        SimulationStepData step;
        step.playTime = stepNode.Float("playTime");
        step.numDay = stepNode.OptionalFloat("numDay").value_or(0.0f);
        step.dps = stepNode.OptionalDouble("dps").value_or(0.0);
        step.ehp = stepNode.OptionalDouble("ehp").value_or(0.0);
        step.district = stepNode.Int32("district");
        step.resourcesData = stepNode.List("resourcesData", [](const Engine::AssetNode& r) {
            return SimulationResourceData{r.String("key"), r.Double("gps"), r.Double("amount"),
                                          r.Double("totalAmount"),
                                          r.OptionalDouble("farmedInThisSnapshot").value_or(0.0)};
        });
        for (std::string_view key : RequiredKeys)
            if (Find(&step, key) == nullptr)
                stepNode.Field("resourcesData").Fail("has no \"" + std::string(key) + "\" entry");
        step.statData = stepNode.OptionalList("statData", [](const Engine::AssetNode& s) {
            return SimulationStatData{s.String("statType"), s.Double("value")};
        });
        return step;
    });
    const std::vector<SimulationStepData>& steps = timeline.simulationStepsData;
    const Engine::AssetNode stepsNode = node.Field("simulationStepsData");
    if (steps.empty())
        stepsNode.Fail("must hold at least one step");
    for (std::size_t i = 1; i < steps.size(); ++i)
        if (steps[i].playTime < steps[i - 1].playTime)
            stepsNode.At(i).Field("playTime").Fail("must not fall below the step before");
    for (int32_t district : RequiredDistricts)
        if (std::none_of(steps.begin(), steps.end(),
                         [district](const SimulationStepData& step) { return step.district == district; }))
            stepsNode.Fail("has no step of district " + std::to_string(district));
    return timeline;
}

}  // namespace Orvane::Features::Simulation
