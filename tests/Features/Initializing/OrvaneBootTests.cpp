/*
 * Checks the analytics sent while the game starts: one BOOT_TIME for a timer step and one
 * BOOT_TIME_SECONDS for a whole second. The first test drives Core::DebugTimer by hand, with a
 * manual clock and a recording runner on a bare context. The other two boot the full game through
 * GameHarness and read the analytics lines it produced.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Engine/Preferences.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Support/GameHarness.h"

using namespace Orvane;
using namespace Orvane::Tests;
using Features::Analytics::AnalyticsCommand;
using testing::ElementsAre;

namespace {

// Joins the event and its parameters with one space, so a test can compare a whole command as one
// string.
class AnalyticsRecorder final : public Core::ICommandRunner<AnalyticsCommand> {
public:
    std::vector<std::string> events;
    void Run(AnalyticsCommand command, Core::GameContext&) override {
        events.push_back(command.event + " " + command.parameters);
    }
};

// The search text includes both quotes, so a plain BOOT_TIME line is not counted.
int32_t BootSeconds(const GameHarness& game) {
    int32_t count = 0;
    for (const std::string& line : game.AnalyticsLines())
        count += line.find("\"BOOT_TIME_SECONDS\"") != std::string::npos ? 1 : 0;
    return count;
}

TEST(OrvaneBootTest, TheBootDebuggerDeliversTheEarlierStepsAtOnceAndEveryWholeSecond) {
    Engine::ManualMonotonicClock clock;
    // The monotonic clock is shared by the whole process and this one is a local, so the earlier
    // clock is kept here and put back by the last line.
    const Engine::IMonotonicClock* previous = Engine::Clock::SetMonotonic(&clock);
    Core::GameContext ctx;
    AnalyticsRecorder recorder;
    Add(ctx.GetBin<Core::ICommandRunner<AnalyticsCommand>*>(), &recorder);

    Core::DebugTimer::Initialize(&ctx);
    // Both steps come before the debugger is set up, at 0 and 0.25 seconds; the two events below
    // show that the timer keeps them and hands them over during the setup.
    Core::DebugTimer::Step("Startup");
    clock.AdvanceSeconds(0.25);
    Core::DebugTimer::Step("Second");
    Features::Initializing::OrvaneBoot boot;
    boot.SetupBootDebugger(ctx);
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0], R"(BOOT_TIME {"Startup":{"index":"1","elapsed":"0.000","total":"0.000"}})");
    EXPECT_EQ(recorder.events[1], R"(BOOT_TIME {"Second":{"index":"2","elapsed":"0.250","total":"0.250"}})");

    // The time is now 2.25 seconds, so two whole seconds have passed: three ticks send 1 and 2
    // once each and nothing more.
    clock.AdvanceSeconds(2.0);
    Core::DebugTimer::Tick();
    Core::DebugTimer::Tick();
    Core::DebugTimer::Tick();
    EXPECT_THAT(std::vector<std::string>(recorder.events.begin() + 2, recorder.events.end()),
                ElementsAre(R"(BOOT_TIME_SECONDS {"1":""})", R"(BOOT_TIME_SECONDS {"2":""})"));

    Remove(ctx.GetBin<Core::ICommandRunner<AnalyticsCommand>*>(), &recorder);
    Engine::Clock::SetMonotonic(previous);
}

TEST(OrvaneBootTest, AFirstLaunchSendsBootSecondsUntilTheTimerStops) {
    GameHarness game;
    game.Boot();
    game.RunFrames(1);
    game.AdvanceClocks(3.5);  // a long frame while the node launches
    game.RunFrames(20);
    // One second per frame from the long frame on, until the timer stops.
    const int sent = BootSeconds(game);
    EXPECT_GE(sent, 1);
    // The same jump after the start-up adds no line, which shows that the timer has stopped.
    game.AdvanceClocks(3.5);
    game.RunFrames(10);
    EXPECT_EQ(BootSeconds(game), sent);
    // The last step, then the systems count, then the completed load.
    std::vector<std::string> events;
    for (const std::string& line : game.AnalyticsLines())
        if (line.find("\"name\":\"BOOT_TIME\"") != std::string::npos ||
            line.find("\"name\":\"SystemInitializing\"") != std::string::npos ||
            line.find("\"name\":\"Game loaded\"") != std::string::npos)
            events.push_back(line);
    // The checks below index from the end, and size() - 3 would wrap around with fewer entries.
    ASSERT_GE(events.size(), 3u);
    EXPECT_NE(events[events.size() - 3].find("Complete Initialization Process"), std::string::npos);
    EXPECT_NE(events[events.size() - 2].find("SystemInitializing"), std::string::npos);
    EXPECT_NE(events.back().find("Game loaded"), std::string::npos);
}

TEST(OrvaneBootTest, OnceAGameLoadHasCompletedNoBootSecondsAreSent) {
    GameHarness game;
    game.Boot();
    // Set after Boot and before the first frame; the count of zero shows that the flag is read
    // after this point.
    game.Host().Preferences().SetInt("FirstGameLoadCompleted", 1);
    game.RunFrames(1);
    game.AdvanceClocks(3.5);
    game.RunFrames(10);
    EXPECT_EQ(BootSeconds(game), 0);
    EXPECT_THAT(game.StepTitles(), testing::Contains("Complete Initialization Process"));
}

}  // namespace
