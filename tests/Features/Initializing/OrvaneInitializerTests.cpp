/*
 * Checks two rules of the frame loop held by the initializer: an exception in one per-frame
 * subsystem ends that frame's pass and is logged, and two console variables shift the clock that
 * subsystems receive. Both tests add probes to the loop of a booted game and run frames through
 * GameHarness. The loop holds plain pointers to the probes, so the fixture takes them out before
 * they are destroyed.
 */
#include "Features/Initializing/Private/OrvaneInitializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Core/Commands/Lifecycle.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Engine/Console/Console.h"
#include "Support/GameHarness.h"

using namespace Orvane;
using namespace Orvane::Tests;

namespace {

// A per-frame subsystem that counts its calls, keeps the frame's record and fails while told to.
struct Probe final : Core::IUpdate {
    int calls = 0;
    bool failing = false;
    int64_t totalSeconds = 0;
    void OnUpdate(const Core::UpdateVars& vars) override {
        // Counted and recorded before the throw, so a failing call still shows in calls.
        ++calls;
        totalSeconds = vars.totalSeconds;
        if (failing)
            throw std::runtime_error("the probe failed");
    }
};

class OrvaneInitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.RunFrames(10);
        ASSERT_NE(game.Host().Initializer(), nullptr);
        // Drops what the console writes; LastPrinted still gives the text to the test.
        console.SetOutput([](std::string_view) {});
    }
    void TearDown() override {
        Core::List<Core::IUpdate*>& updates = Updates();
        // A test adds just the probes it needs, and removing all three covers each case.
        for (Core::IUpdate* probe : {&before, &failing, &after})
            Core::Remove(updates, probe);
    }
    // Returned by reference, so that Add and Remove change the very list the running game walks.
    Core::List<Core::IUpdate*>& Updates() { return game.Host().Initializer()->frameLoop.updates; }

    GameHarness game;
    Engine::Console& console = Engine::Console::Current();
    Probe before, failing, after;
};

TEST_F(OrvaneInitializerTest, AnErrorInOneSubsystemSkipsTheRestOfThatFrameOnly) {
    Core::Add(Updates(), &before);
    Core::Add(Updates(), &failing);
    Core::Add(Updates(), &after);
    failing.failing = true;
    // Taken before the failure, so errors logged earlier do not count: two failing frames give
    // errors + 2.
    const std::size_t errors = game.Log().Count(Engine::LogLevel::Error);
    game.RunFrames(2);
    EXPECT_EQ(before.calls, 2);
    EXPECT_EQ(failing.calls, 2);
    EXPECT_EQ(after.calls, 0) << "each frame ends at the failure";
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), errors + 2);
    EXPECT_THAT(game.Log().Texts(Engine::LogLevel::Error), testing::Contains("the probe failed"));

    failing.failing = false;
    game.RunFrames(1);
    EXPECT_EQ(before.calls, 3);
    EXPECT_EQ(after.calls, 1) << "the next frame starts again from the first subsystem";
}

TEST_F(OrvaneInitializerTest, TheConsoleOffsetsShiftTheFramesClockByWholeDaysAndSeconds) {
    Core::Add(Updates(), &before);
    struct Case {
        const char* days;
        const char* seconds;
        int64_t shift;
    };
    // Each case sets both variables, so nothing carries over from the case before. The shifts add
    // up and may be negative: -2 days and 30 seconds give -2 * 86400 + 30 = -172770.
    for (const Case& c :
         {Case{"0", "0", 0}, Case{"1", "0", 86400}, Case{"0", "90", 90}, Case{"-2", "30", -172770}}) {
        SCOPED_TRACE(std::string(c.days) + " days, " + c.seconds + " seconds");
        console.Execute(std::string("set addDays ") + c.days);
        console.Execute(std::string("set addSeconds ") + c.seconds);
        game.RunFrames(1);
        // The clock moves with the frame, before the pass reads it.
        EXPECT_EQ(before.totalSeconds, Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow()) + c.shift);
    }
    // The last case left addDays at -2 and addSeconds at 30, which are the values printed from
    // here on.
    console.Execute("print var addDays");
    EXPECT_EQ(console.LastPrinted(), "addDays = -2");
    // Both variables take whole numbers; a fraction and a word are refused with an exception.
    EXPECT_THROW(console.Execute("set addSeconds 1.5"), Engine::ConsoleError);
    EXPECT_THROW(console.Execute("set addDays tomorrow"), Engine::ConsoleError);
    console.Execute("print var addSeconds");
    EXPECT_EQ(console.LastPrinted(), "addSeconds = 30") << "a refused value changes nothing";
}

}  // namespace
