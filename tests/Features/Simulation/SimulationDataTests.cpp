/*
 * Covers the simulation timeline from two sides: lookups by time on steps made in code, and the
 * reader that turns JSON into steps or refuses them with an error that names the place. The
 * lookups rest on steps ordered by time and on entries found by key, and the reader cases show
 * which of these conditions are checked on loading. The last test joins both sides on the shipped
 * asset and runs it through the district cache as well.
 */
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

// Both values derive from the time, so a lookup's answer identifies its step: Step(20) has a rate
// of 2 and a total of 2000.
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
    // At time 15 the step at 20 answers, with 10 before it and 30 after it. At the ends the
    // neighbours are clamped: time 5 gets the step at 10 as its own previous one, and time 35 gets
    // 30 as its own next one. NaN compares false with every step time, so no step counts as
    // reached and the last one answers, as it does past the end.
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
    // A key that no entry has reads as zero, the same answer as a real zero, so callers cannot
    // tell the two apart.
    EXPECT_EQ(timeline.GetGps(15, "Wood"), 0.0);
    EXPECT_EQ(timeline.GetTotal(15, "Wood"), 0.0);
}

// The pointer results must be checked for null when there are no steps, while GetGps already turns
// that case into zero. With one step, the comparison of addresses shows that the lookups point
// into the timeline's own vector and do not return a copy, so changing that vector can invalidate
// a result.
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

// The text must end with the step's closing brace, because a later test inserts more fields just
// before that last character.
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
    // Each bad case but the empty one adds a fourth step with a single fault, hence index 3 in the
    // messages. The falling step, for example, keeps district 11 and its tokens, and only its time
    // is wrong, 1000 after 1050. The district case has 12 in place of 11, so a later district does
    // not stand in for the required one.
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
            // The expected text only has to occur somewhere in the message, so the error may say
            // more around it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SimulationDataTest, AStepReadsWhatTheDebugJumpPushesAndNamesAFieldItCannotRead) {
    const std::string jump = R"(, "trainingData": [{"statType": "Speed", "level": 4}],
        "expensiveTrainingData": [{"statType": "Defense", "level": 2}],
        "eliteTrainingData": [{"currency": "Wood", "statType": "Health", "level": 7}],
        "itemsData": [{"key": "Cap", "itemType": "Helmet", "itemNum": 2, "rarity": "Epic", "level": 35}],
        "mountData": [{"key": "speed", "level": 3}], "gatesData": [{"key": "Gates_2", "opened": true}],
        "businessesData": [{"key": "Woodmill", "upgradesLevel": [1, 2, 3]}],
        "labData": {"scientists": 5, "upgrades": [{"key": "lab", "level": 2}]},
        "gunStoreData": {"tier": 3, "level": 1, "exp": 4, "totalExp": 40, "totalRolls": 12}})";
    std::string steps = StepJson(150, 3) + ", " + StepJson(300, 4) + ", " + StepJson(1050, 7) + ", " +
                        StepJson(2750, 11);
    // The fields go inside the last step, before its closing brace. The jump text ends in two
    // braces: the first closes "gunStoreData" and is kept, the second is cut off, since the step
    // brings its own.
    steps.insert(steps.size() - 1, jump.substr(0, jump.size() - 1));
    // The steps are captured by reference, so a second call parses the text as changed in between.
    // The parsed document is a temporary that ends with the return statement, so the timeline has
    // to hold its own data.
    const auto read = [&steps] {
        return SimulationData::Read(
            Engine::AssetDocument::Parse("{\"simulationStepsData\": [" + steps + "]}", "Timeline.json").Root());
    };
    const SimulationData timeline = read();
    const SimulationStepData& first = timeline.simulationStepsData[0];
    EXPECT_TRUE(first.itemsData.empty() && first.gatesData.empty() && !first.labData && !first.gunStoreData)
        << "a step without them leaves the jump's parts alone";
    const SimulationStepData& last = timeline.simulationStepsData[3];
    ASSERT_EQ(last.trainingData.size(), 1u);
    EXPECT_EQ(last.trainingData[0].statType, Core::StatType::Speed);
    EXPECT_EQ(last.expensiveTrainingData[0].statType, Core::StatType::Defense);
    EXPECT_EQ(last.eliteTrainingData[0].level, 7);
    ASSERT_EQ(last.itemsData.size(), 1u);
    EXPECT_EQ(last.itemsData[0].itemType, Game::ItemType::Helmet);
    EXPECT_EQ(last.itemsData[0].rarity, Game::Rarity::Epic);
    EXPECT_EQ(last.itemsData[0].level, 35);
    EXPECT_EQ(last.mountData[0].level, 3);
    EXPECT_TRUE(last.gatesData[0].opened);
    EXPECT_EQ(last.businessesData[0].upgradesLevel, (std::vector<int32_t>{1, 2, 3}));
    // The assertion stops the test here if either part is absent, before the lines below
    // dereference them.
    ASSERT_TRUE(last.labData && last.gunStoreData);
    EXPECT_EQ(last.labData->scientists, 5);
    EXPECT_EQ(last.labData->upgrades[0].level, 2);
    EXPECT_EQ(last.gunStoreData->totalRolls, 12);

    // The 6 is the length of "Epic" with its two quotes, so the whole JSON string is swapped and
    // the text stays valid. The only fault left is a rarity name the reader does not know, and the
    // error must give the full path to it.
    steps.replace(steps.find("\"Epic\""), 6, "\"Shiny\"");
    try {
        read();
        ADD_FAILURE() << "read";
    } catch (const Engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("simulationStepsData[3].itemsData[0].rarity"), std::string::npos)
            << e.what();
    }
}

// The totals must rise strictly, so two neighbouring districts may not share a step. If the
// timeline ended before the optimum times of districts 19 and 20, both would take the last step,
// their totals would be equal and the check would fail. The loop starts at 1 because district 0
// has none before it to compare with.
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
