/*
 * Runs the system that measures play time, sends a snapshot each minute and begins a new session
 * after a long absence. Step feeds game time to the system by hand, while AwayFor passes real time
 * through the frame driver between two focus changes. The command runners turn the system's
 * requests into the events that the tests read from the fixture.
 */
#include "Features/User/Private/UserSnapshotAnalyticsSystem.h"

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Features/User/UserCommands.h"
#include "Features/User/UserFixture.h"

namespace Orvane::Features::User {
namespace {

class UserSnapshotAnalyticsSystemTest : public ::testing::Test, public Tests::UserFixture {
protected:
    // The runners wake before the system so that they are in place for its commands. The first
    // session starts last, which makes the session count 1 in each test.
    void SetUp() override {
        initRunner.OnAwake(ctx);
        snapshotRunner.OnAwake(ctx);
        system.OnAwake(ctx);
        system.OnStart(ctx);
        repository->StartNewSession(ctx);
    }
    void TearDown() override {
        system.Dispose();
        snapshotRunner.Dispose();
        initRunner.Dispose();
        // Focus and the scene loop are global state, so both are put back for the next test.
        Engine::Application::SetFocused(true);
        Engine::SceneLoop::Shutdown();
    }

    void Step(float dt) {
        Core::UpdateVars vars;
        vars.dt = dt;
        system.OnUpdate(vars);
    }
    // The application away for `seconds` of real time.
    void AwayFor(float seconds) {
        Engine::Application::SetFocused(false);
        driver.RunFrame(seconds);
        Engine::Application::SetFocused(true);
    }

    Engine::FrameDriver driver;
    UserInitAnalyticsEventCommandRunner initRunner;
    UserSnapshotAnalyticsCommandRunner snapshotRunner;
    UserSnapshotAnalyticsSystem system;
};

TEST_F(UserSnapshotAnalyticsSystemTest, EveryMinuteOfPlaySendsASnapshotAndStartsANewMinute) {
    Model().killsLastMinute = 5;
    Step(30.0f);
    EXPECT_TRUE(events.sent.empty());
    // The steps add up to 59.5 and then exactly 60, values a float holds without rounding, so the
    // snapshot is due on the third step.
    Step(29.5f);
    EXPECT_TRUE(events.sent.empty());
    Step(0.5f);
    ASSERT_EQ(events.sent.size(), 1u);
    // Game minute 1 shows that the step is added to the play time before the snapshot is built.
    // The counters are cleared only after it, as the event still carries the 5 kills.
    EXPECT_NE(events.sent[0].parameters.find(R"({"user_snapshot_active_state":{"game_minute":"1",)"),
              std::string::npos);
    EXPECT_NE(events.sent[0].parameters.find(R"("kills_last_minute":"5")"), std::string::npos);
    EXPECT_EQ(Model().killsLastMinute, 0);
    EXPECT_EQ(Model().timer, SNAPSHOT_INTERVAL);
    EXPECT_FLOAT_EQ(Data().currentSessionPlaytime->Value(), 60.0f);
}

TEST_F(UserSnapshotAnalyticsSystemTest, ComingBackAfterFiveMinutesStartsANewSession) {
    UserActivityFocusNotifier* notifier = system.Notifier();
    ASSERT_NE(notifier, nullptr);
    EXPECT_EQ(notifier->gameObject().name(), "FocusNotifier");

    AwayFor(299.0f);
    EXPECT_EQ(Data().sessionCnt->Value(), 1);
    EXPECT_TRUE(events.sent.empty());

    // The limit is inclusive: 299 seconds away change nothing, 300 are enough.
    AwayFor(300.0f);
    EXPECT_EQ(Data().sessionCnt->Value(), 2);
    ASSERT_EQ(events.sent.size(), 1u);
    EXPECT_EQ(events.sent[0].parameters.rfind(R"({"init_event":{"session_cnt":"2",)", 0), 0u);
}

TEST_F(UserSnapshotAnalyticsSystemTest, DisposalDestroysTheNotifierAndStopsListening) {
    Engine::Handle<UserActivityFocusNotifier> notifier = system.Notifier();
    // TearDown disposes the system again, so a second Dispose has to be harmless. The notifier is
    // gone only once the frame has ended, hence the EndOfFrame before the check.
    system.Dispose();
    Engine::SceneLoop::EndOfFrame();
    EXPECT_FALSE(notifier.IsAlive());
    AwayFor(600.0f);
    EXPECT_EQ(Data().sessionCnt->Value(), 1);
}

}  // namespace
}  // namespace Orvane::Features::User
