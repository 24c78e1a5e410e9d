/*
 * Tests DebugTimer, a static timer that numbers and logs the steps of start-up and passes them to
 * a step handler. Steps taken before a handler exists are kept and delivered in order once
 * SetupHandler installs one; later steps arrive at once. Tick reports elapsed whole seconds to a
 * handler of its own, but only while a step handler is present, and Stop ends both. As this state
 * outlives a test, the fixture initializes the timer each time, on a manual clock that makes the
 * times exact.
 */
#include "Core/FrameLoop/DebugTimer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Support/LogCapture.h"

using Orvane::Core::DebugTimer;
using Orvane::Core::GameContext;
using namespace Orvane::Engine;

namespace {

// Each test starts from a fresh timer on a clock that moves only when told.
class DebugTimerTest : public ::testing::Test {
protected:
    DebugTimerTest() {
        // The clock member is already built when this body runs. It goes in before Initialize so
        // that the timer counts from manual time from the start.
        Clock::SetMonotonic(&clock);
        DebugTimer::Initialize(context());
    }
    // Clock holds a pointer to the fixture's member, so it has to let go before that member is
    // destroyed.
    ~DebugTimerTest() override { Clock::SetMonotonic(nullptr); }
    // This address is only compared, never read through, which spares the tests a real context. It
    // works as long as the timer merely passes the pointer on.
    static GameContext* context() { return reinterpret_cast<GameContext*>(0x1000); }

    std::vector<DebugTimer::DebugBootStep> delivered;
    DebugTimer::StepHandler recorder() {
        return [this](GameContext* ctx, const DebugTimer::DebugBootStep& step) {
            EXPECT_EQ(ctx, context());
            delivered.push_back(step);
        };
    }

    ManualMonotonicClock clock;
    Orvane::Tests::LogCapture log;
};

TEST_F(DebugTimerTest, StepsBeforeAHandlerReachItInOrderWhenItIsInstalled) {
    clock.AdvanceSeconds(0.5);
    DebugTimer::Step("Scene");
    clock.AdvanceSeconds(0.25);
    DebugTimer::Step("Nodes");
    DebugTimer::Step("Features");
    EXPECT_TRUE(delivered.empty());

    DebugTimer::SetupHandler(recorder());
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[0].title, "Scene");
    EXPECT_EQ(delivered[0].index, 1);
    EXPECT_DOUBLE_EQ(delivered[0].elapsed, delivered[0].total);  // the first step's elapsed is its total
    EXPECT_DOUBLE_EQ(delivered[0].total, 0.5);
    EXPECT_EQ(delivered[1].title, "Nodes");
    EXPECT_EQ(delivered[1].index, 2);
    // Elapsed counts from the step before, total from the start: 0.5 + 0.25 = 0.75. The clock does
    // not move before the third step, so its elapsed time is 0.
    EXPECT_DOUBLE_EQ(delivered[1].elapsed, 0.25);
    EXPECT_DOUBLE_EQ(delivered[1].total, 0.75);
    EXPECT_EQ(delivered[2].index, 3);
    EXPECT_DOUBLE_EQ(delivered[2].elapsed, 0.0);

    DebugTimer::Step("Repositories");  // with a handler: delivered at once
    ASSERT_EQ(delivered.size(), 4u);
    EXPECT_EQ(delivered[3].index, 4);
}

TEST_F(DebugTimerTest, WritesTheStepLineWithItsUnbalancedBracket) {
    clock.AdvanceSeconds(0.00002);
    DebugTimer::Step("Quick");
    // Together with the 0.00002 above this makes 0.25, and the logged total must read 0.25s
    // without a tail of rounding digits.
    clock.AdvanceSeconds(0.24998);
    DebugTimer::Step("Boot");
    clock.AdvanceSeconds(1.5);
    DebugTimer::Step("Load save");
    clock.AdvanceSeconds(1.0);
    DebugTimer::Step("Init");
    // Seconds in the game's default number format: exponent form with a capital E and two digits.
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{
                                             "[Debug Timer] 1 - Quick] - 2E-05s. Total: 2E-05s",
                                             "[Debug Timer] 2 - Boot] - 0.24998s. Total: 0.25s",
                                             "[Debug Timer] 3 - Load save] - 1.5s. Total: 1.75s",
                                             "[Debug Timer] 4 - Init] - 1s. Total: 2.75s",
                                         }));
}

TEST_F(DebugTimerTest, AfterStopStepsAreOnlyLogged) {
    DebugTimer::SetupHandler(recorder());
    DebugTimer::Step("Before");
    DebugTimer::Stop();
    clock.AdvanceSeconds(2.0);
    // The step is still numbered and logged, but delivered stays at 1 because Stop has ended the
    // delivery.
    DebugTimer::Step("After");
    EXPECT_EQ(delivered.size(), 1u);
    // The stopwatch stopped with the timer.
    EXPECT_EQ(log.Texts(LogLevel::Info).back(), "[Debug Timer] 2 - After] - 0s. Total: 0s");
}

TEST_F(DebugTimerTest, TicksReportOneWholeSecondPerCallUntilTheyCatchUp) {
    std::vector<int32_t> seconds;
    DebugTimer::SetupHandler(recorder());
    DebugTimer::SetupTickHandler([&](GameContext* ctx, int32_t s) {
        EXPECT_EQ(ctx, context());
        seconds.push_back(s);
    });
    clock.AdvanceSeconds(3.9);
    // 3.9 seconds hold three whole ones. Each call reports a single second, so the fourth call
    // finds nothing to report.
    for (int i = 0; i < 4; ++i)
        DebugTimer::Tick();
    EXPECT_EQ(seconds, (std::vector<int32_t>{1, 2, 3}));
    // Brings the time to 4.0, so the first of the next two ticks reports 4 and the second is
    // silent.
    clock.AdvanceSeconds(0.1);
    DebugTimer::Tick();
    DebugTimer::Tick();
    EXPECT_EQ(seconds, (std::vector<int32_t>{1, 2, 3, 4}));

    DebugTimer::Stop();  // no step handler: ticks end
    clock.AdvanceSeconds(5.0);
    DebugTimer::Tick();
    EXPECT_EQ(seconds.size(), 4u);
}

TEST_F(DebugTimerTest, TicksNeedAStepHandler) {
    int ticks = 0;
    // A tick handler alone is not enough: five seconds pass and none is reported.
    DebugTimer::SetupTickHandler([&](GameContext*, int32_t) { ++ticks; });
    clock.AdvanceSeconds(5.0);
    DebugTimer::Tick();
    EXPECT_EQ(ticks, 0);
}

TEST_F(DebugTimerTest, AHandlerErrorReachesTheStepThatTookIt) {
    DebugTimer::SetupHandler([](GameContext*, const DebugTimer::DebugBootStep& step) {
        if (step.title == "Bad")
            throw std::runtime_error("analytics down");
    });
    // The error comes out of the Step call itself, and the timer still takes the next step
    // normally.
    EXPECT_THROW(DebugTimer::Step("Bad"), std::runtime_error);
    EXPECT_NO_THROW(DebugTimer::Step("Good"));
}

}  // namespace
