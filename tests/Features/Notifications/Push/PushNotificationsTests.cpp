/*
 * Checks that push reminders and notification channels come out right over several starts of the
 * game, and that channels wait for the player's answer about permission. A Game wakes two command
 * runners on its own context; the tests hand them commands through Core::ExecuteImmediate and read
 * the outcome from the notifications service, either the engine's or a scripted one. Fire times
 * follow from the fixture's manual clock. In the tests that look at pending reminders,
 * Files::InitPersistent comes first, pointing at the temporary directory that outlives a single
 * start.
 */
#include "Features/Notifications/Push/PushNotifications.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Engine/Console/Console.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/LocalNotifications.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/FakeAnalyticsPlayerData.h"
#include "Game/Keys/PushKeys.h"
#include "StatefulUI/LocalizationUtils.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::Notifications::Push {
namespace {

using Engine::DateTime;
using Keys::PushKeys;

// The fire times expected below count from this moment: 09:00 plus 4 hours is the 13:00, and plus
// 8 hours the 17:00, in the printed list.
const DateTime Start = DateTime::FromCivil(2026, 3, 1, 9, 0, 0);

class Phrases final : public StatefulUI::ILocalizationProvider {
public:
    std::string GetPhrase(std::string_view key, std::string_view defaultValue) override {
        // std::less<> lets find compare the string_view key directly, without building a
        // std::string for the lookup.
        static const std::map<std::string, std::string, std::less<>> table = {
            {"NORMAL_PUSH", "Your crew misses you"}, {"NORMAL_PUSH_TITLE", "Back to the streets"}};
        const auto found = table.find(key);
        return found != table.end() ? found->second : std::string(defaultValue);
    }
};

// One start of the game: both runners awake in a context of their own.
struct Game {
    Game() {
        StatefulUI::LocalizationUtils::UseProvider(std::make_unique<Phrases>());
        channels.OnAwake(ctx);
        push.OnAwake(ctx);
    }
    // Disposes in the reverse order of waking. The context is declared first and so destroyed
    // last, which keeps it alive for both calls.
    ~Game() {
        push.Dispose();
        channels.Dispose();
    }
    Core::GameContext ctx;
    CreateNotificationsGroupsAndChannelsCommandRunner channels;
    CreateNotificationsCommandRunner push;
};

// Runs each test on a manual clock. SetUtc hands back the clock it replaces, and TearDown
// reinstates that one before the fixture's own clock is destroyed.
class PushNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = Engine::Clock::SetUtc(&clock); }
    void TearDown() override { Engine::Clock::SetUtc(previous_); }

    Engine::ManualUtcClock clock{Start};
    Tests::TempDirectory dir;

private:
    const Engine::IUtcClock* previous_ = nullptr;
};

TEST_F(PushNotificationsTest, ThreeStartsLeaveOnePendingReminderPerPushKey) {
    // Each pass is one start of the game, with a new Runtime over the same directory. The starts
    // fall at 09:00, 10:00 and 11:00, and the clock stands at 12:00 when the result is read.
    for (int start = 0; start < 3; ++start) {
        Engine::Runtime runtime;
        Engine::Files::InitPersistent(dir.Path().string());
        Game game;
        Core::ExecuteImmediate(game.ctx, CreateNotificationsGroupsAndChannelsCommand{});
        CreateNotificationsCommand command;
        command.id = std::string(PushKeys::NORMAL_PUSH);
        command.hoursDelay = 4;
        Core::ExecuteImmediate(game.ctx, command);
        for (std::string_view key :
             {PushKeys::RESOURCE_PUSH, PushKeys::HEIST_TICKETS_PUSH, PushKeys::LAB_TICKETS_PUSH}) {
            command.id = std::string(key);
            // The delay changes after the first start, so a leftover would show by its time: the
            // first start puts LAB_TICKETS_PUSH at 17:00 the same day, the last at 11:00 the next
            // day.
            command.hoursDelay = start == 0 ? 8 : 24;
            Core::ExecuteImmediate(game.ctx, command);
        }
        clock.AdvanceSeconds(3600.0);
    }
    // No command runs in this runtime, so whatever is pending here was kept from the earlier
    // starts.
    Engine::Runtime runtime;
    Engine::Files::InitPersistent(dir.Path().string());
    std::vector<Engine::LocalNotification> pending = Engine::Services::LocalNotifications().Pending();
    ASSERT_EQ(pending.size(), 4u);
    // A second reminder in the same channel would overwrite its entry, so four entries prove four
    // different channels.
    std::map<std::string, Engine::LocalNotification> byChannel;
    for (const auto& n : pending)
        byChannel[n.channel] = n;
    ASSERT_EQ(byChannel.size(), 4u);
    // The third start is at 11:00, which puts NORMAL_PUSH at 15:00 instead of the 13:00 asked for
    // by the first.
    const DateTime lastStart = Start.AddSeconds(2 * 3600.0);
    EXPECT_EQ(byChannel["NORMAL_PUSH"].fireTime, lastStart.AddSeconds(4 * 3600.0));
    EXPECT_EQ(byChannel["LAB_TICKETS_PUSH"].fireTime, lastStart.AddSeconds(24 * 3600.0));
    EXPECT_EQ(byChannel["NORMAL_PUSH"].id, NotificationId("NORMAL_PUSH"));
    EXPECT_NE(NotificationId("NORMAL_PUSH"), NotificationId("RESOURCE_PUSH"));
}

TEST_F(PushNotificationsTest, AReminderCarriesItsPhrasesAndLooks) {
    Engine::Files::InitPersistent(dir.Path().string());
    Game game;
    Core::ExecuteImmediate(game.ctx, CreateNotificationsCommand{{}, "NORMAL_PUSH", 4});
    Core::ExecuteImmediate(game.ctx, CreateNotificationsCommand{{}, "RESOURCE_PUSH", 8});
    // The indexes below rely on the order of this list: NORMAL_PUSH, sent first and due first, is
    // expected ahead of RESOURCE_PUSH.
    const auto pending = Engine::Services::LocalNotifications().Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].title, "Back to the streets");
    EXPECT_EQ(pending[0].text, "Your crew misses you");
    EXPECT_EQ(pending[0].style, Engine::NotificationStyle::BigText);
    ASSERT_TRUE(pending[0].color.has_value());
    EXPECT_EQ(pending[0].color->r, 0.0f);
    EXPECT_EQ(pending[0].color->g, 1.0f);
    EXPECT_EQ(pending[0].color->a, 1.0f);
    EXPECT_EQ(pending[0].largeIcon, "icon_0");
    EXPECT_TRUE(pending[0].smallIcon.empty());
    // A phrase the tables lack shows the placeholder.
    EXPECT_EQ(pending[1].title, "---");
    EXPECT_EQ(pending[1].text, "---");

    // The command prints one line per reminder, with no newline after the last: key, id, UTC fire
    // time with milliseconds, then title and text in quotes.
    Engine::Console& console = Engine::Console::Current();
    console.Execute("print notifications");
    EXPECT_EQ(console.LastPrinted(),
              "NORMAL_PUSH " + std::to_string(NotificationId("NORMAL_PUSH")) +
                  " 2026-03-01T13:00:00.000Z \"Back to the streets\" \"Your crew misses you\"\n"
                  "RESOURCE_PUSH " +
                  std::to_string(NotificationId("RESOURCE_PUSH")) +
                  " 2026-03-01T17:00:00.000Z \"---\" \"---\"");
}

// A platform whose player answers the permission request when told, and that was opened from a reminder.
class ScriptedService final : public Engine::ILocalNotificationsService {
public:
    // Refers to the service instead of copying its answer, so a test can change the reply while
    // the request is already being waited on. A request must not outlive its service.
    struct Request final : Engine::INotificationPermissionRequest {
        explicit Request(ScriptedService& s) : service(s) {}
        Engine::NotificationPermission Status() const override { return service.answer; }
        ScriptedService& service;
    };

    Engine::NotificationPermission answer = Engine::NotificationPermission::Pending;
    std::vector<Engine::NotificationChannelGroup> groups;
    std::vector<Engine::NotificationChannel> channels;

    std::unique_ptr<Engine::INotificationPermissionRequest> RequestPermission() override {
        return std::make_unique<Request>(*this);
    }
    void RegisterChannelGroup(const Engine::NotificationChannelGroup& g) override { groups.push_back(g); }
    void RegisterChannel(const Engine::NotificationChannel& c) override { channels.push_back(c); }
    void Send(const Engine::LocalNotification&) override {}
    bool Cancel(int32_t) override { return false; }
    // The notification is default-built but the optional is engaged; the event expected below
    // therefore has an empty "PUSH" value.
    std::optional<Engine::LocalNotification> LastNotificationIntent() override {
        return Engine::LocalNotification{};
    }
    std::vector<Engine::LocalNotification> Pending() override { return {}; }
    std::vector<Engine::NotificationChannelGroup> ChannelGroups() override { return groups; }
    std::vector<Engine::NotificationChannel> Channels() override { return channels; }
};

class EventRecorder final : public Core::ICommandRunner<Analytics::AnalyticsCommand> {
public:
    std::vector<Analytics::AnalyticsCommand> sent;
    void Run(Analytics::AnalyticsCommand command, Core::GameContext&) override { sent.push_back(command); }
};

TEST_F(PushNotificationsTest, ChannelsWaitForTheAnswerToThePermissionWhateverItIs) {
    Engine::FrameDriver driver;
    ScriptedService service;
    Engine::Services::SetLocalNotifications(&service);
    // Player data and recorder are declared before the game, so they outlive the context that
    // holds pointers to them.
    Tests::FakeAnalyticsPlayerData player;
    EventRecorder events;
    Game game;
    game.ctx.Set<Analytics::IAnalyticsPlayerData>(&player);
    Add(game.ctx.GetBin<Core::ICommandRunner<Analytics::AnalyticsCommand>*>(), &events);

    Core::ExecuteImmediate(game.ctx, CreateNotificationsGroupsAndChannelsCommand{});
    // The answer is still Pending during these frames, so no group may be registered yet.
    driver.RunFrames(3);
    EXPECT_TRUE(service.groups.empty());
    // A refusal must end the wait just as a grant would, and one frame is enough for it to be
    // noticed.
    service.answer = Engine::NotificationPermission::Denied;
    driver.RunFrames(1);

    ASSERT_EQ(events.sent.size(), 1u);
    EXPECT_EQ(events.sent[0].event, "PUSH");
    // Compared as text, so the order of the keys and the quotes around the numbers matter too.
    EXPECT_EQ(events.sent[0].parameters, R"({"PUSH":"","PlayTimeMinutes":"125","DaySinceInstall":"3"})");
    ASSERT_EQ(service.groups.size(), 1u);
    EXPECT_EQ(service.groups[0].id, "Main");
    EXPECT_EQ(service.groups[0].name, "Main notifications");
    std::vector<std::string> ids;
    for (const auto& channel : service.channels) {
        ids.push_back(channel.id);
        EXPECT_EQ(channel.name, "Default Channel");
        EXPECT_EQ(channel.description, "Generic notifications");
        EXPECT_EQ(channel.group, "Main");
        EXPECT_EQ(channel.importance, Engine::NotificationImportance::High);
    }
    // Comparing vectors checks the order of registration as well as the ids.
    EXPECT_EQ(ids, (std::vector<std::string>{"RESOURCE_PUSH", "HEIST_TICKETS_PUSH", "LAB_TICKETS_PUSH",
                                             "NORMAL_PUSH"}));
    // Takes the scripted service out again, since it lives only as long as this test.
    Engine::Services::SetLocalNotifications(nullptr);
}

}  // namespace
}  // namespace Orvane::Features::Notifications::Push
