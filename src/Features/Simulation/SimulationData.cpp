/*
 * Reads the progression timeline from its asset and looks up steps in it by play time. Read checks
 * each step while parsing it and the list as a whole afterwards, so the lookups can count on steps
 * in ascending order. IndexOf makes the choice of step for Get, GetPrev and GetNext, and GetGps
 * and GetTotal go through Get. A resource that a step lacks counts as 0 in those two, while
 * TotalOf throws.
 */
#include "Features/Simulation/SimulationData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Core/Stats/StatAssets.h"

namespace Orvane::Features::Simulation {

namespace {

// Accepts a null step so that callers can pass on Get's result as it is. The first entry of a key
// wins when it is listed twice, and the result points into the step's own list.
const SimulationResourceData* Find(const SimulationStepData* step, std::string_view key) {
    if (step != nullptr)
        for (const SimulationResourceData& resource : step->resourcesData)
            if (resource.key == key)
                return &resource;
    return nullptr;
}

std::vector<SimulationTrainingData> ReadTrainingLines(const Engine::AssetNode& stepNode, std::string_view name) {
    return stepNode.OptionalList(name, [](const Engine::AssetNode& t) {
        return SimulationTrainingData{Core::ReadStatType(t.Field("statType")), t.Int32("level")};
    });
}

// What the debug jump pushes into the live game.
void ReadJumpData(const Engine::AssetNode& stepNode, SimulationStepData& step) {
    // Without this field the three counts stay 0; unlike labData and gunStoreData, emissionData is
    // no optional, so absent and all zero look the same afterwards.
    if (const auto emission = stepNode.OptionalField("emissionData"))
        step.emissionData = {emission->Double("itemsFromGunstore"), emission->Double("itemsFromMobs"),
                             emission->Double("itemsFromBosses")};
    step.eliteTrainingData = stepNode.OptionalList("eliteTrainingData", [](const Engine::AssetNode& e) {
        return SimulationEliteTrainingData{e.String("currency"), Core::ReadStatType(e.Field("statType")),
                                           e.Int32("level")};
    });
    step.trainingData = ReadTrainingLines(stepNode, "trainingData");
    step.expensiveTrainingData = ReadTrainingLines(stepNode, "expensiveTrainingData");
    step.itemsData = stepNode.OptionalList("itemsData", [](const Engine::AssetNode& i) {
        return SimulationItemData{i.String("key"), i.Enum("itemType", Game::ItemTypeNames),
                                  i.OptionalInt32("itemNum").value_or(0), i.Enum("rarity", Game::RarityNames),
                                  i.Int32("level")};
    });
    step.mountData = stepNode.OptionalList("mountData", [](const Engine::AssetNode& m) {
        return SimulationMountData{m.String("key"), m.Int32("level")};
    });
    step.gatesData = stepNode.OptionalList("gatesData", [](const Engine::AssetNode& g) {
        return SimulationGateData{g.String("key"), g.Bool("opened")};
    });
    step.businessesData = stepNode.OptionalList("businessesData", [](const Engine::AssetNode& b) {
        return SimulationBusinessData{b.String("key"), b.List("upgradesLevel", [](const Engine::AssetNode& level) {
                                          return level.AsInt32();
                                      })};
    });
    // The optional stays empty when the field is absent, which keeps no lab apart from a lab with
    // 0 scientists.
    if (const auto lab = stepNode.OptionalField("labData"))
        step.labData = SimulationLaboratoryData{
            lab->Int32("scientists"), lab->List("upgrades", [](const Engine::AssetNode& u) {
                return SimulationLabUpgradeData{u.String("key"), u.Int32("level")};
            })};
    if (const auto store = stepNode.OptionalField("gunStoreData"))
        step.gunStoreData = SimulationGunStoreData{store->Int32("tier"), store->Int32("level"), store->Int32("exp"),
                                                   store->Int32("totalExp"),
                                                   store->OptionalInt32("totalRolls").value_or(0)};
}

}  // namespace

double TotalOf(const SimulationStepData& step, std::string_view key) {
    if (const SimulationResourceData* resource = Find(&step, key))
        return resource->totalAmount;
    throw std::runtime_error("The progression timeline has no \"" + std::string(key) + "\" at play time " +
                             std::to_string(step.playTime));
}

// A linear scan that needs ascending play times. With steps at 0, 10 and 20, a timing of 10 picks
// index 1, 10.5 picks 2 and 25 falls through to 2. Of steps with equal times the first is picked.
// An empty timeline gives 0, as count - 1 would wrap around.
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
    // With steps at 0, 10 and 20, a timing of 25 gives index 2 and so the step at 10; index 0
    // stays put, since an unsigned 0 - 1 would wrap.
    return &simulationStepsData[index == 0 ? 0 : index - 1];
}

const SimulationStepData* SimulationData::GetNext(float timing) const {
    if (simulationStepsData.empty())
        return nullptr;
    // The minimum keeps the index inside the list: with three steps, index 2 gives min(3, 2) = 2.
    // The empty check above is needed, as size() - 1 would wrap on an empty list.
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
        // Runs once resourcesData is filled, since Find searches it, and reports the fault at this
        // step's own node. Timelines read here therefore give TotalOf its "Money" and
        // "SharpeningStone" in each step.
        for (std::string_view key : RequiredKeys)
            if (Find(&step, key) == nullptr)
                stepNode.Field("resourcesData").Fail("has no \"" + std::string(key) + "\" entry");
        step.statData = stepNode.OptionalList("statData", [](const Engine::AssetNode& s) {
            return SimulationStatData{s.String("statType"), s.Double("value")};
        });
        ReadJumpData(stepNode, step);
        return step;
    });
    const std::vector<SimulationStepData>& steps = timeline.simulationStepsData;
    const Engine::AssetNode stepsNode = node.Field("simulationStepsData");
    if (steps.empty())
        stepsNode.Fail("must hold at least one step");
    // Starts at 1 because each step is compared with the one before it. Equal times pass: 0, 10,
    // 10 is accepted, while 0, 10, 5 is refused at index 2.
    for (std::size_t i = 1; i < steps.size(); ++i)
        if (steps[i].playTime < steps[i - 1].playTime)
            stepsNode.At(i).Field("playTime").Fail("must not fall below the step before");
    // Looks for exact district numbers anywhere in the list: a step of district 5 does not stand
    // in for a missing 4.
    for (int32_t district : RequiredDistricts)
        if (std::none_of(steps.begin(), steps.end(),
                         [district](const SimulationStepData& step) { return step.district == district; }))
            stepsNode.Fail("has no step of district " + std::to_string(district));
    return timeline;
}

}  // namespace Orvane::Features::Simulation
