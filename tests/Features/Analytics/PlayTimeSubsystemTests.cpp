/*
 * Drives the play-time and frame-rate systems with made-up frame lengths and checks what they
 * count and send. A Recorder registered in the context as the runner for AnalyticsCommand collects
 * the events, so no service is involved. The play-time tests must call Start before any frame,
 * since it sets the saved totals, registers the counters and only then wakes the system. The
 * frame-rate fixture wakes its system in SetUp, and its tests feed it windows of ten frames.
 */
#include "Features/Analytics/PlayTimeSubsystem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/SaveTree/DataModel.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/FakeAnalyticsPlayerData.h"
#include "Features/Input/InputData.h"

namespace Orvane::Features::Analytics {
namespace {

using Events = std::vector<std::pair<std::string, std::string>>;

class Recorder final : public Core::ICommandRunner<AnalyticsCommand> {
public:
    Events events;
    void Run(AnalyticsCommand command, Core::GameContext&) override {
        events.emplace_back(command.event, command.parameters);
    }
};

// The two saved totals, as the player's record holds them.
class PlayRecord final : public Core::DataModel {
public:
    PlayRecord() {
        // Create fills the member pointers, which are null until then and which Start
        // dereferences.
        Create(playTime, "playTime");
        Create(playTimeAfk, "playTimeAfk");
    }
    Core::DataVar<float>* playTime = nullptr;
    Core::DataVar<float>* playTimeAfk = nullptr;
};

class PlayTimeSubsystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.Set<IAnalyticsPlayerData>(&player);
        Core::Add(ctx.GetBin<Core::ICommandRunner<AnalyticsCommand>*>(), &recorder);
        Core::Add(ctx.GetBin<Input::InputData>(), Input::InputData{});
    }

    // A player with `playTime` and `afk` seconds saved, the marks set as the player model sets them.
    void Start(float playTime, float afk) {
        record.playTime->Value(playTime);
        record.playTimeAfk->Value(afk);
        // The mark is the next whole minute not yet reached. With 90.5 s saved, floor(1.508) + 1
        // gives 2, so minute 1 is not sent again and the next event is due at 120 s.
        nextMinute = std::floor(playTime / 60.0) + 1.0;
        nextAfkMinute = std::floor(afk / 60.0) + 1.0;
        // The counters are pointers into this fixture, so the system works on the same totals and
        // marks that the tests read afterwards. They have to be in the bin before OnAwake.
        Core::Add(ctx.GetBin<PlayTimeCounters>(),
                  {record.playTime, record.playTimeAfk, &nextMinute, &nextAfkMinute, &afkSeconds});
        system.OnAwake(ctx);
    }
    void Frames(int count, float dt, bool moving = false) {
        // Needs the input record that SetUp added. The test that disposes of it therefore calls
        // OnUpdate itself.
        ctx.GetBin<Input::InputData>().elems.data[0].isMoving = moving;
        for (int i = 0; i < count; ++i)
            system.OnUpdate(Core::UpdateVars{dt, dt});
    }
    // Keeps the parameters only up to the first comma, so a result such as {"2":"" shows the
    // minute and leaves out the player fields after it. Text without a comma is kept whole.
    std::vector<std::string> Sent(std::string_view event) const {
        std::vector<std::string> sent;
        for (const auto& [name, parameters] : recorder.events)
            if (name == event)
                sent.push_back(parameters.substr(0, parameters.find(',')));
        return sent;
    }

    Core::GameContext ctx;
    Tests::FakeAnalyticsPlayerData player;
    Recorder recorder;
    PlayRecord record;
    double nextMinute = 0.0;
    double nextAfkMinute = 0.0;
    float afkSeconds = 0.0f;
    PlayTimeSubsystem system;
};

TEST_F(PlayTimeSubsystemTest, ALaunchRepeatsNoMinuteAndSendsEachNewWholeMinuteOnce) {
    Start(90.5f, 0.0f);
    Frames(1, 0.5f, true);
    EXPECT_TRUE(Sent("PlayTimeMinutes").empty()) << "minute 1 went out in the run that reached it";
    // The first frame made it 91 s and 57 more add 28.5 s, which stops half a second short of
    // minute 2.
    Frames(57, 0.5f, true);  // 119.5 s
    EXPECT_TRUE(Sent("PlayTimeMinutes").empty());
    Frames(1, 0.5f, true);
    EXPECT_EQ(Sent("PlayTimeMinutes"), std::vector<std::string>{R"({"2":"")"}) << "at 120 s";
    Frames(119, 0.5f, true);  // 179.5 s
    EXPECT_EQ(Sent("PlayTimeMinutes"), std::vector<std::string>{R"({"2":"")"});
    Frames(1, 0.5f, true);
    EXPECT_EQ(Sent("PlayTimeMinutes"), (std::vector<std::string>{R"({"2":"")", R"({"3":"")"}));
    EXPECT_FLOAT_EQ(record.playTime->Value(), 180.0f);
    EXPECT_TRUE(Sent("PlayTimeAfkMinutes").empty()) << "moving all along";
}

TEST_F(PlayTimeSubsystemTest, AwayTimeCountsOnlyFromTheSixtiethStillSecondUntilTheNextMove) {
    Start(0.0f, 0.0f);
    Frames(59, 1.0f);
    EXPECT_EQ(record.playTimeAfk->Value(), 0.0f);
    Frames(3, 1.0f);
    EXPECT_EQ(record.playTimeAfk->Value(), 3.0f) << "the 60th second and the two after";
    Frames(1, 1.0f, true);
    Frames(30, 1.0f);
    EXPECT_EQ(record.playTimeAfk->Value(), 3.0f) << "a move starts the minute again";
    Frames(29, 1.0f);
    // The 30 and 29 still frames since the move make 59 and add nothing. The next 58 all count, so
    // 3 + 58 gives 61 and passes the one-minute mark once.
    Frames(58, 1.0f);
    EXPECT_EQ(record.playTimeAfk->Value(), 61.0f);
    EXPECT_EQ(Sent("PlayTimeAfkMinutes"), std::vector<std::string>{R"({"1":"")"});
}

TEST_F(PlayTimeSubsystemTest, WithoutAnyInputRecordAwayTimeNeverMoves) {
    // Must come before Start, so that the system already wakes without an input record.
    Core::Dispose(ctx.GetBin<Input::InputData>());
    Start(0.0f, 0.0f);
    // A single frame of 120 s is twice the stillness limit, yet no away time is added. It also
    // passes two minute marks at once and still sends one event.
    system.OnUpdate(Core::UpdateVars{120.0f, 120.0f});
    EXPECT_EQ(record.playTimeAfk->Value(), 0.0f);
    EXPECT_EQ(Sent("PlayTimeMinutes").size(), 1u);
}

class FramesPerSecondTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::Add(ctx.GetBin<Core::ICommandRunner<AnalyticsCommand>*>(), &recorder);
        system.OnAwake(ctx);
    }
    void Window(const std::vector<float>& rates) {
        // Turns each rate into the frame length that produces it, so a rate must not be zero.
        for (const float rate : rates)
            system.OnUpdate(Core::UpdateVars{1.0f / rate, 1.0f / rate});
    }

    Core::GameContext ctx;
    Recorder recorder;
    FramesPerSecondAnalyticsSystem system;
};

TEST_F(FramesPerSecondTest, TenFramesGiveTheMedianAndBothSpreadsInPercentOfIt) {
    Window({60, 61, 59, 58, 62, 60, 30, 61, 60, 60});
    ASSERT_EQ(system.avgCount, 1);
    EXPECT_NEAR(system.avgFpsSum, 60.0f, 1e-3f);
    // Sorted, the rates run from 30 to 62 around a median of 60. The full spread is 32 / 60 =
    // 53.33 %; the narrower one is 2 / 60 = 3.33 %, so the single slow frame does not affect it.
    EXPECT_NEAR(system.avgFpsStability99, 53.33f, 0.01f);
    EXPECT_NEAR(system.avgFpsStability75, 3.33f, 0.01f);
    EXPECT_EQ(system.fpsIndex, 0);
    EXPECT_TRUE(recorder.events.empty()) << "once a minute";
}

TEST_F(FramesPerSecondTest, OnceAMinuteTheAveragesGoOutRoundedHalfToEvenAndStartAgain) {
    // Two windows a minute: medians 2 and 3 average 2.5, then 4 and 3 average 3.5.
    const std::vector<std::pair<float, float>> minutes = {{2.0f, 3.0f}, {4.0f, 3.0f}};
    for (const auto& [first, second] : minutes) {
        const std::size_t sent = recorder.events.size();
        Window(std::vector<float>(10, first));
        Window(std::vector<float>(9, second));
        // Set by hand, as the 19 frames so far last only a few seconds. The minute is now due, but
        // the window still lacks its tenth frame.
        system.elapsed = 60.0f;
        EXPECT_EQ(recorder.events.size(), sent) << "not before the window closes";
        Window({second});
        EXPECT_EQ(recorder.events.size(), sent + 1);
        EXPECT_EQ(system.avgCount, 0);
        EXPECT_EQ(system.elapsed, 0.0f);
    }
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0].first, "Quests");
    // Rounding half up would turn 2.5 into 3; half to even gives 2 here and 4 for 3.5. The spreads
    // are 0 because the rates within a window are equal.
    EXPECT_EQ(recorder.events[0].second, AnalyticsCommand::CreateFps(2, 0, 0).parameters);
    EXPECT_EQ(recorder.events[1].second, AnalyticsCommand::CreateFps(4, 0, 0).parameters);

    // A minute without a full window waits for the next one to close.
    system.elapsed = 61.0f;
    Window(std::vector<float>(5, 30.0f));
    EXPECT_EQ(recorder.events.size(), 2u);
    Window(std::vector<float>(5, 30.0f));
    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(recorder.events[2].second, AnalyticsCommand::CreateFps(30, 0, 0).parameters);
}

}  // namespace
}  // namespace Orvane::Features::Analytics
