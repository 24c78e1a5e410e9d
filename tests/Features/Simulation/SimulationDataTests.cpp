#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Core/Context/AssetObjects.h"
#include "Core/Repositories/Balance.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/Simulation/SimulationCache.h"
#include "Features/Simulation/SimulationData.h"

using namespace Orvane;
using namespace Orvane::Features::Simulation;

namespace {

SimulationStepData Step(float playTime) {
    SimulationStepData step;
    step.playTime = playTime;
    step.resourcesData = {{"Money", playTime / 10, 0.0, playTime * 100, 0.0},
                          {"Money", -1.0, 0.0, -1.0, 0.0}};  // a second entry of a key is never read
    return step;
}

TEST(SimulationDataTest, LookupsPickTheStepNotBeforeTheTimeAndItsNeighbours) {
    SimulationData timeline;
    timeline.simulationStepsData = {Step(10), Step(20), Step(30)};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float time;
        float get, prev, next;
    };
    for (const Case& c : {Case{5, 10, 10, 20}, Case{10, 10, 10, 20}, Case{15, 20, 10, 30},
                          Case{20, 20, 10, 30}, Case{25, 30, 20, 30}, Case{30, 30, 20, 30},
                          // Past the end: the last step and, stepping back, the one before it.
                          Case{35, 30, 20, 30}, Case{nan, 30, 20, 30}}) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(timeline.Get(c.time)->playTime, c.get);
        EXPECT_EQ(timeline.GetPrev(c.time)->playTime, c.prev);
        EXPECT_EQ(timeline.GetNext(c.time)->playTime, c.next);
        EXPECT_EQ(timeline.GetGps(c.time, "Money"), c.get / 10) << "the first entry of a key wins";
        EXPECT_EQ(timeline.GetTotal(c.time, "Money"), c.get * 100);
    }
    EXPECT_EQ(timeline.GetGps(15, "Wood"), 0.0);
    EXPECT_EQ(timeline.GetTotal(15, "Wood"), 0.0);
}

TEST(SimulationDataTest, OneStepAnswersEveryLookupAndNoStepsAnswerNone) {
    SimulationData timeline;
    EXPECT_EQ(timeline.Get(1), nullptr);
    EXPECT_EQ(timeline.GetPrev(1), nullptr);
    EXPECT_EQ(timeline.GetNext(1), nullptr);
    EXPECT_EQ(timeline.GetGps(1, "Money"), 0.0);

    timeline.simulationStepsData = {Step(10)};
    for (float time : {0.0f, 10.0f, 99.0f}) {
        EXPECT_EQ(timeline.Get(time), &timeline.simulationStepsData[0]);
        EXPECT_EQ(timeline.GetPrev(time), &timeline.simulationStepsData[0]);
        EXPECT_EQ(timeline.GetNext(time), &timeline.simulationStepsData[0]);
    }
}

std::string StepJson(int playTime, int district, bool withTokens = true) {
    return "{\"playTime\": " + std::to_string(playTime) + ", \"district\": " + std::to_string(district) +
           ", \"resourcesData\": [{\"key\": \"Money\", \"gps\": 1, \"amount\": 0, \"totalAmount\": 1}, "
           "{\"key\": \"SharpeningStone\", \"gps\": 1, \"amount\": 0, \"totalAmount\": 1}" +
           (withTokens ? ", {\"key\": \"ItemToken\", \"gps\": 1, \"amount\": 0, \"totalAmount\": 1}" : "") +
           "]}";
}

TEST(SimulationDataTest, TheReaderRefusesATimelineItsReadersCannotUseAndNamesTheFault) {
    const std::string good = StepJson(150, 3) + ", " + StepJson(300, 4) + ", " + StepJson(1050, 7);
    struct Case {
        const char* what;
        std::string steps;
        std::string message;  // empty: read
    };
    for (const Case& c : {
             Case{"good", good + ", " + StepJson(2750, 11), ""},
             Case{"empty", "", "must hold at least one step"},
             Case{"falling", good + ", " + StepJson(1000, 11),
                  "\"simulationStepsData[3].playTime\": must not fall"},
             Case{"no tokens", good + ", " + StepJson(2750, 11, false),
                  "\"simulationStepsData[3].resourcesData\": has no \"ItemToken\" entry"},
             Case{"no district 11", good + ", " + StepJson(2750, 12), "has no step of district 11"},
         }) {
        SCOPED_TRACE(c.what);
        const auto document =
            Engine::AssetDocument::Parse("{\"simulationStepsData\": [" + c.steps + "]}", "Timeline.json");
        if (c.message.empty()) {
            EXPECT_EQ(SimulationData::Read(document.Root()).simulationStepsData.size(), 4u);
            continue;
        }
        try {
            SimulationData::Read(document.Root());
            ADD_FAILURE() << "read";
        } catch (const Engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SimulationDataTest, TheShippedTimelineEarnsMoneyAtEveryDistrictAndMoreByEachDistrict) {
    Engine::AssetDatabase::InitShipped();
    const auto& timeline = Core::AssetObjects::Load<SimulationData>("Simulation/SimulationData");
    for (int32_t timing : Core::Balance::DistrictTimings)
        EXPECT_GT(timeline.GetGps(static_cast<float>(timing), "Money"), 0.0) << timing;
    SimulationCache cache;
    cache.BuildCache(timeline);
    for (int32_t district = 1; district <= 20; ++district)
        EXPECT_GT(cache.GetTotals(district).TotalMoney, cache.GetTotals(district - 1).TotalMoney) << district;
}

}  // namespace
