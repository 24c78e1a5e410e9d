/*
 * Checks the per-district money and stone totals worked out from a simulated timeline, first by
 * calling BuildCache directly and then through the command that publishes the cache in the game
 * context. The fixture tests change the steps of a timeline the context already points at and then
 * run a build, so each build sees the steps as they stand. Every step carries its own totals, so a
 * wrong total also tells which step was picked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Context/GameContext.h"
#include "Features/Simulation/BuildSimulationCacheCommand.h"
#include "Features/Simulation/SimulationCache.h"
#include "Features/Simulation/SimulationData.h"

using namespace Orvane;
using namespace Orvane::Features::Simulation;

namespace {

// "Wood" comes first with 999 so that reading an entry by position instead of by key gives a wrong
// total. "SharpeningStone" has to stay last, because a later test removes it with pop_back.
SimulationStepData Step(float playTime, double money, double stones) {
    SimulationStepData step;
    step.playTime = playTime;
    step.resourcesData = {{"Wood", 0.0, 0.0, 999.0, 0.0},
                          {"Money", 0.0, 0.0, money, 0.0},
                          {"SharpeningStone", 0.0, 0.0, stones, 0.0}};
    return step;
}

TEST(SimulationCacheTest, EachDistrictTakesTheFirstStepNotBeforeItsOptimumTimeElseTheLast) {
    SimulationData timeline;
    timeline.simulationStepsData = {Step(0, 1, 2), Step(80, 10, 20), Step(151, 100, 200),
                                    Step(5000, 1000, 2000)};
    SimulationCache cache;
    cache.BuildCache(timeline);
    ASSERT_EQ(cache.districtTotals.size(), 21u);
    EXPECT_EQ(cache.districtTotals.begin()->first, 0);
    EXPECT_EQ(cache.districtTotals.rbegin()->first, 20);

    struct Case {
        int32_t district;  // optimum time
        double money;
        double stones;
    };
    // District 3 wants time 150: the step at 80 is too early, so the one at 151 answers with 100
    // and 200. Districts 21 and -1 lie outside the cached range and read as zeros, not as the
    // nearest district.
    for (const Case& c : {Case{0, 10, 20},       // 5 min
                          Case{2, 10, 20},       // 80: a step exactly at the time
                          Case{3, 100, 200},     // 150
                          Case{12, 1000, 2000},  // 3300
                          Case{20, 1000, 2000},  // 8100: past the timeline's end
                          Case{21, 0, 0}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.district);
        EXPECT_EQ(cache.GetTotals(c.district).TotalMoney, c.money);
        EXPECT_EQ(cache.GetTotals(c.district).TotalStones, c.stones);
    }
}

class BuildSimulationCacheTest : public testing::Test {
protected:
    void SetUp() override {
        // The context is given the member's address before the runner awakes, so a test can refill
        // the timeline without setting it again.
        ctx.Set<SimulationData>(&timeline);
        runner.OnAwake(ctx);
    }
    void TearDown() override { runner.Dispose(); }

    // Gives the runner one update to handle the command; an error in the build comes out of this
    // call.
    void Build() {
        Core::Execute(ctx, BuildSimulationCacheCommand{});
        runner.OnUpdate(Core::UpdateVars{});
    }

    Core::GameContext ctx;
    SimulationData timeline;
    BuildSimulationCacheCommandRunner runner;
};

TEST_F(BuildSimulationCacheTest, TheCommandPublishesTheCacheInPlaceOfTheOneBefore) {
    timeline.simulationStepsData = {Step(10000, 7, 8)};
    Build();
    const SimulationCache* first = ctx.Find<SimulationCache>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTotals(10).TotalMoney, 7);

    timeline.simulationStepsData = {Step(10000, 70, 80)};
    Build();
    // The old pointer is compared by address only, since the cache behind it may be gone after the
    // second build.
    ASSERT_NE(ctx.Find<SimulationCache>(), first);
    EXPECT_EQ(ctx.Find<SimulationCache>()->GetTotals(10).TotalStones, 80);
}

TEST_F(BuildSimulationCacheTest, AStepWithoutATotalItNeedsPublishesNothing) {
    timeline.simulationStepsData = {Step(10000, 7, 8)};
    timeline.simulationStepsData[0].resourcesData.pop_back();  // no "SharpeningStone"
    EXPECT_THROW(Build(), std::runtime_error);
    EXPECT_EQ(ctx.Find<SimulationCache>(), nullptr);
    EXPECT_EQ(ctx.GetBin<BuildSimulationCacheCommand>().elems.length, 0)
        << "the failed command is not retried";
}

// A published cache is therefore no proof that the timeline had steps.
TEST_F(BuildSimulationCacheTest, AnEmptyTimelineGivesZeroTotalsInsteadOfFailing) {
    Build();
    ASSERT_NE(ctx.Find<SimulationCache>(), nullptr);
    EXPECT_EQ(ctx.Find<SimulationCache>()->GetTotals(4).TotalMoney, 0);
}

}  // namespace
