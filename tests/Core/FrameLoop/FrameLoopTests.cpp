/*
 * Tests FrameLoop, which drives the registered subsystems. Update reads the engine time and the
 * UTC clock into one UpdateVars and hands it to the subsystems in list order; an exception ends
 * that frame's pass and is logged. The physics passes hand over just a step length. A pause or a
 * loss of focus asks for a save through gameContext, if one is set, and until
 * initializationCompleted is true it is also taken as a DebugTimer step.
 */
#include "Core/FrameLoop/FrameLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Core/Context/GameContext.h"
#include "Core/Commands/SaveDataCommand.h"
#include "Engine/Clock.h"
#include "Engine/Time.h"
#include "Support/LogCapture.h"

namespace Orvane::Core {
namespace {

// The two overloads separate the passes: the frame pass fills seen and the physics pass fills
// steps. The onUpdate hook runs after the recording, so it can tell the current frame from the
// size of seen.
struct Probe : IUpdate, IFixedUpdate {
    explicit Probe(std::string probeName) : name(std::move(probeName)) {}
    void OnUpdate(const UpdateVars& vars) override {
        seen.push_back(vars);
        if (onUpdate)
            onUpdate();
    }
    void OnUpdate(float dt) override { steps.push_back(dt); }
    std::string name;
    std::vector<UpdateVars> seen;
    std::vector<float> steps;
    std::function<void()> onUpdate;
};

struct FrameLoopTests : ::testing::Test {
    FrameLoop loop;
    Engine::ManualUtcClock clock{Engine::DateTime{Engine::DateTime::UnixEpochTicks}};
    const Engine::IUtcClock* previous = nullptr;
    // SetUtc returns the clock it replaces. TearDown puts that one back, so nothing points to the
    // fixture's clock after the test.
    void SetUp() override { previous = Engine::Clock::SetUtc(&clock); }
    void TearDown() override { Engine::Clock::SetUtc(previous); }
    // The list holds pointers, so a probe has to live until the last pass of its test.
    void Append(Probe& probe) { Add(loop.updates, static_cast<IUpdate*>(&probe)); }
};

TEST_F(FrameLoopTests, EverySubsystemReadsTheSameFrameValues) {
    Engine::TimeState& time = Engine::Time::Mutable();
    // The four times differ from one another, so a field filled from the wrong source would show.
    time.deltaTime = 0.5f;
    time.unscaledDeltaTime = 0.25f;
    time.fixedDeltaTime = 0.02f;
    time.time = 12.5;
    clock.Set(Engine::DateTime::FromCivil(2026, 3, 1, 10, 0, 5).AddSeconds(0.9));
    Probe a("a");
    Probe b("b");
    Append(a);
    Append(b);
    loop.Update();
    ASSERT_EQ(a.seen.size(), 1u);
    ASSERT_EQ(b.seen.size(), 1u);
    const UpdateVars& vars = a.seen[0];
    EXPECT_EQ(vars.dt, 0.5f);
    EXPECT_EQ(vars.unscaledDt, 0.25f);
    EXPECT_EQ(vars.fixedDeltaTime, 0.02f);
    EXPECT_EQ(vars.time, 12.5f);
    // 2026-03-01 10:00:05.9 UTC, truncated to the whole second.
    EXPECT_EQ(vars.totalSeconds, 1772359205);
    EXPECT_EQ(b.seen[0].totalSeconds, vars.totalSeconds);
    EXPECT_EQ(b.seen[0].dt, vars.dt);
}

TEST_F(FrameLoopTests, TotalSecondsTruncatesTowardZero) {
    struct Case {
        double secondsFromEpoch;
        int64_t expected;
    };
    // The negative cases tell truncation from rounding down: -0.6 gives 0 and -1.5 gives -1, where
    // a floor would give -1 and -2.
    for (const Case& c : {Case{1.9, 1}, Case{0.4, 0}, Case{-0.6, 0}, Case{-1.5, -1}}) {
        clock.Set(Engine::DateTime{Engine::DateTime::UnixEpochTicks}.AddSeconds(c.secondsFromEpoch));
        loop.FillUpdateVars();
        EXPECT_EQ(loop.updateVars.totalSeconds, c.expected) << c.secondsFromEpoch;
    }
}

TEST_F(FrameLoopTests, ASubsystemAppendedDuringThePassIsUpdatedInTheSameFrame) {
    Probe first("first");
    Probe added("added");
    first.onUpdate = [&] {
        // Appends on the first frame only. The list grows while it is being walked, so a pass that
        // fixed its length at the start would miss the new probe.
        if (first.seen.size() == 1)
            Append(added);
    };
    Append(first);
    loop.Update();
    EXPECT_EQ(added.seen.size(), 1u);
}

TEST_F(FrameLoopTests, AnErrorEndsThisFramesPassAndIsLogged) {
    Tests::LogCapture log;
    Probe before("before");
    Probe failing("failing");
    Probe after("after");
    bool fail = true;
    failing.onUpdate = [&] {
        if (fail)
            throw std::runtime_error("subsystem broke");
    };
    Append(before);
    Append(failing);
    Append(after);
    // The exception does not leave Update. The probe before the failing one has run, the one after
    // it loses this frame, hence the counts of 2 and 1 after the second frame.
    loop.Update();
    EXPECT_EQ(after.seen.size(), 0u);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), (std::vector<std::string>{"subsystem broke"}));
    fail = false;
    loop.Update();
    EXPECT_EQ(before.seen.size(), 2u);
    EXPECT_EQ(after.seen.size(), 1u);
}

TEST_F(FrameLoopTests, ThePhysicsPassGivesTheStepLength) {
    Engine::Time::Mutable().fixedDeltaTime = 0.02f;
    Probe probe("physics");
    Add(loop.fixedUpdates, static_cast<IFixedUpdate*>(&probe));
    loop.FixedUpdate();
    // FixedUpdate takes its step from the engine time, 0.02, while this call uses the length it is
    // given, 0.5.
    loop.RunFixedUpdates(0.5f);
    EXPECT_EQ(probe.steps, (std::vector<float>{0.02f, 0.5f}));
    EXPECT_TRUE(probe.seen.empty());
}

struct SaveCounter : ICommandRunner<SaveDataCommand> {
    int runs = 0;
    void Run(SaveDataCommand, GameContext&) override { ++runs; }
};

TEST_F(FrameLoopTests, PauseAndFocusLossEachSaveOnceTheContextIsSet) {
    GameContext context;
    SaveCounter saver;
    // Bins are per type, so the runner has to be added as a pointer to the interface and not to
    // SaveCounter.
    Add(context.GetBin<ICommandRunner<SaveDataCommand>*>(),
        static_cast<ICommandRunner<SaveDataCommand>*>(&saver));

    loop.OnApplicationPause(true);
    loop.OnApplicationFocus(false);
    EXPECT_EQ(saver.runs, 0);  // no context yet

    loop.gameContext = &context;
    loop.OnApplicationPause(true);
    EXPECT_EQ(saver.runs, 1);
    // Resuming and regaining focus save nothing. Each later loss of focus saves again, so the
    // count goes from 1 to 2 and then 3.
    loop.OnApplicationPause(false);
    loop.OnApplicationFocus(true);
    EXPECT_EQ(saver.runs, 1);
    loop.OnApplicationFocus(false);
    EXPECT_EQ(saver.runs, 2);
    loop.OnApplicationFocus(true);
    loop.OnApplicationFocus(false);
    EXPECT_EQ(saver.runs, 3);
}

TEST_F(FrameLoopTests, DuringStartUpPauseAndFocusLossAreBootSteps) {
    GameContext context;
    SaveCounter saver;
    Add(context.GetBin<ICommandRunner<SaveDataCommand>*>(),
        static_cast<ICommandRunner<SaveDataCommand>*>(&saver));
    std::vector<std::string> steps;
    DebugTimer::Initialize(&context);
    // Noting the number of saves inside the handler shows the order of the two actions: "after 1
    // saves" means that the save ran before the step was taken.
    DebugTimer::SetupHandler([&](GameContext*, const DebugTimer::DebugBootStep& step) {
        // The save has already been asked for when the step is taken.
        steps.push_back(step.title + " after " + std::to_string(saver.runs) + " saves");
    });

    loop.OnApplicationPause(true);  // no context yet: the step is taken all the same
    loop.gameContext = &context;
    loop.OnApplicationFocus(false);
    loop.OnApplicationPause(false);
    loop.OnApplicationFocus(true);
    loop.initializationCompleted = true;
    // Start-up is over, so this pause brings the saves to 2 but adds no third step.
    loop.OnApplicationPause(true);
    EXPECT_EQ(steps, (std::vector<std::string>{"Application Paused after 0 saves",
                                               "Application Unfocused after 1 saves"}));
    EXPECT_EQ(saver.runs, 2);
    // The timer is static and its handler refers to locals of this test, so it must be dropped
    // before they go out of scope.
    DebugTimer::Stop();
}

}  // namespace
}  // namespace Orvane::Core
