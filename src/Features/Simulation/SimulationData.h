#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/AssetJson.h"
#include "Features/Simulation/SimulationRecords.h"
#include "Features/Simulation/SimulationResourceData.h"

namespace Orvane::Features::Simulation {

// One named stat of the simulated player.
struct SimulationStatData {
    std::string statType;
    double value = 0.0;
};

// One snapshot of the simulated player's economy. The lists a snapshot leaves out of the asset stay
// empty, and the debug jump leaves those parts of the game alone.
struct SimulationStepData {
    // Minutes of play.
    float playTime = 0.0f;
    double dps = 0.0;
    std::vector<SimulationResourceData> resourcesData;
    std::vector<SimulationStatData> statData;
    // Day of the economy bot.
    float numDay = 0.0f;
    double ehp = 0.0;
    // The district the player has reached.
    int32_t district = 0;
    SimulationEmissionData emissionData;
    std::vector<SimulationEliteTrainingData> eliteTrainingData;
    std::vector<SimulationTrainingData> trainingData;
    std::vector<SimulationTrainingData> expensiveTrainingData;
    std::vector<SimulationItemData> itemsData;
    std::vector<SimulationMountData> mountData;
    std::vector<SimulationGateData> gatesData;
    std::vector<SimulationBusinessData> businessesData;
    std::optional<SimulationLaboratoryData> labData;
    std::optional<SimulationGunStoreData> gunStoreData;
};

// The `totalAmount` of the step's first entry of `key`. Throws std::runtime_error when the step has none.
double TotalOf(const SimulationStepData& step, std::string_view key);

// The progression timeline: snapshots of a simulated player, by play time ascending. Balance formulas
// read it as their yardstick of how rich and strong a player is after so many minutes.
class SimulationData {
public:
    // Every step lists these, for the money prices, the district totals and the gun store.
    static constexpr std::array<std::string_view, 3> RequiredKeys{"Money", "SharpeningStone", "ItemToken"};
    // The bike's prices read the first step of district 3 and the last ones of 4, 7 and 11.
    static constexpr std::array<int32_t, 4> RequiredDistricts{3, 4, 7, 11};

    std::vector<SimulationStepData> simulationStepsData;

    // The lookups below return nullptr for an empty timeline, which the asset reader refuses.

    // The first step whose play time is not below `timing`, else the last one.
    const SimulationStepData* Get(float timing) const;
    // The step before the one Get picks; the first step for a time at or before the second step. Past
    // the last step, the last step's predecessor, so that stepping back from there lands next to it.
    const SimulationStepData* GetPrev(float timing) const;
    // The step after the one Get picks; the last step when Get picks the last one.
    const SimulationStepData* GetNext(float timing) const;
    // The income per second of `key` at the step Get(playTime) picks; 0 when that step does not list
    // the resource or the timeline is empty.
    double GetGps(float playTime, std::string_view key) const;
    // The amount of `key` earned in total by the step Get(playTime) picks; 0 as for GetGps.
    double GetTotal(float playTime, std::string_view key) const;

    // {"simulationStepsData": [{"playTime", "numDay"?, "dps"?, "ehp"?, "district", "emissionData"?:
    // {"itemsFromGunstore", "itemsFromMobs", "itemsFromBosses"}, "resourcesData": [{"key", "gps", "amount",
    // "totalAmount", "farmedInThisSnapshot"?}], "statData"?: [{"statType", "value"}], "eliteTrainingData"?:
    // [{"currency", "statType", "level"}], "trainingData"? and "expensiveTrainingData"?: [{"statType",
    // "level"}], "itemsData"?: [{"key", "itemType", "itemNum"?, "rarity", "level"}], "mountData"?: [{"key",
    // "level"}], "gatesData"?: [{"key", "opened"}], "businessesData"?: [{"key", "upgradesLevel": [int]}],
    // "labData"?: {"scientists", "upgrades": [{"key", "level"}]}, "gunStoreData"?: {"tier", "level", "exp",
    // "totalExp", "totalRolls"?}}]}. Refuses, naming the fault, a timeline without steps, play times that fall, a step
    // without one of RequiredKeys and a timeline without a step of each of RequiredDistricts.
    static SimulationData Read(const Engine::AssetNode& node);

private:
    // The index of the step Get picks; size() when the timeline is empty.
    std::size_t IndexOf(float timing) const;
};

}  // namespace Orvane::Features::Simulation
