/*
 * Checks that scheduled notifications, channels and groups are kept in a JSON journal and come
 * back at the next start. Each test opens one or more Game objects over a temporary directory,
 * drives the service with a manual clock, and compares the pending list, the log and the journal's
 * text. Two kinds of bad input are kept apart: a file that is no journal at all is left untouched,
 * while a journal with some broken entries is read as far as possible and rewritten.
 */
#include "Engine/Services/LocalNotifications.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Files.h"
#include "Engine/Runtime/Runtime.h"
#include "Support/LogCapture.h"
#include "Support/TempDirectory.h"

namespace Orvane::Engine {
namespace {

const DateTime Start = DateTime::FromCivil(2026, 3, 1, 9, 0, 0);

// Fires the given hours after Start. Style, colour and icon are filled in so that the restart test
// can see them survive the journal.
LocalNotification Reminder(int32_t id, std::string title, double hours) {
    LocalNotification n;
    n.id = id;
    n.channel = "NORMAL_PUSH";
    n.title = std::move(title);
    n.text = "Come back";
    n.fireTime = Start.AddSeconds(hours * 3600.0);
    n.style = NotificationStyle::BigText;
    n.color = Color(0.0f, 1.0f, 0.0f, 1.0f);
    n.largeIcon = "icon_0";
    return n;
}

std::vector<std::string> Titles(const std::vector<LocalNotification>& list) {
    std::vector<std::string> titles;
    for (const LocalNotification& n : list)
        titles.push_back(n.title);
    return titles;
}

// Each Game is a new start over the same data directory: the service reads the journal afresh.
class LocalNotificationsTest : public ::testing::Test {
protected:
    // The members are built before the constructor body runs, so the service exists before the
    // directory and the clock are set. Every Game starts its clock at Start again, whatever an
    // earlier one had reached.
    struct Game {
        explicit Game(const Tests::TempDirectory& dir) {
            Files::InitPersistent(dir.Path().string());
            clock_ = Clock::SetUtc(&clock);
        }
        // Runs before the members are destroyed, so the static clock pointer is put back while the
        // clock it points at still exists.
        ~Game() { Clock::SetUtc(clock_); }
        Runtime runtime;
        ManualUtcClock clock{Start};
        LocalNotificationsService service;

    private:
        const IUtcClock* clock_ = nullptr;
    };

    // A missing file reads as an empty text.
    std::string Journal() const {
        std::ifstream file(dir / "notifications.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Replaces the whole file, and the temporary stream closes it at the end of the statement,
    // before a service can read it.
    void WriteJournal(const std::string& text) const { std::ofstream(dir / "notifications.json") << text; }

    Tests::TempDirectory dir;
};

TEST_F(LocalNotificationsTest, PendingNotificationsSurviveARestartAndAnIdReplacesItsPendingOne) {
    {
        Game game(dir);
        game.service.RegisterChannelGroup({"Main", "Main notifications", ""});
        game.service.RegisterChannel(
            {"NORMAL_PUSH", "Default Channel", "Generic", "Main", NotificationImportance::High});
        game.service.Send(Reminder(1, "first", 4));
        game.service.Send(Reminder(2, "other", 2));
        // The same id as "first", which is dropped; the new entry, due after 5 hours, stands
        // behind "other", due after 2.
        game.service.Send(Reminder(1, "again", 5));
        EXPECT_EQ(Titles(game.service.Pending()), (std::vector<std::string>{"other", "again"}));
    }
    Game game(dir);
    const std::vector<LocalNotification> pending = game.service.Pending();
    ASSERT_EQ(Titles(pending), (std::vector<std::string>{"other", "again"}));
    const LocalNotification& again = pending[1];
    EXPECT_EQ(again.fireTime, Start.AddSeconds(5 * 3600.0));
    EXPECT_EQ(again.style, NotificationStyle::BigText);
    ASSERT_TRUE(again.color.has_value());
    EXPECT_EQ(again.color->g, 1.0f);
    EXPECT_EQ(again.largeIcon, "icon_0");
    ASSERT_EQ(game.service.Channels().size(), 1u);
    EXPECT_EQ(game.service.Channels()[0].importance, NotificationImportance::High);
    EXPECT_EQ(game.service.ChannelGroups()[0].name, "Main notifications");

    EXPECT_TRUE(game.service.Cancel(2));
    // The first call already removed it, and an id that is not pending gives false.
    EXPECT_FALSE(game.service.Cancel(2));
    EXPECT_EQ(Titles(game.service.Pending()), (std::vector<std::string>{"again"}));
    // Written through a temporary file that is gone afterwards.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename(), "notifications.json");
}

TEST_F(LocalNotificationsTest, ANotificationFallingDueIsLoggedAndDropped) {
    {
        Game game(dir);
        game.service.Send(Reminder(1, "soon", 1));
        game.service.Send(Reminder(2, "later", 8));
        // Begun after the two Send calls because scheduling logs an Info line too.
        Tests::LogCapture log;
        // One second before the hour is up nothing happens; at exactly 3600 seconds the
        // notification counts as due.
        game.service.CheckDue(Start.AddSeconds(3599));
        EXPECT_EQ(log.Count(LogLevel::Info), 0u);
        game.service.CheckDue(Start.AddSeconds(3600));
        EXPECT_EQ(
            log.Texts(LogLevel::Info),
            (std::vector<std::string>{"Notification 1 \"soon\" on \"NORMAL_PUSH\" fell due: Come back"}));
        EXPECT_EQ(Titles(game.service.Pending()), (std::vector<std::string>{"later"}));
    }
    // What fell due while the game was closed is gone at the next start.
    Game game(dir);
    // Moves the clock to 18:00 before the service is first asked, so "later", due at 17:00, is
    // already past when the list is read.
    game.clock.AdvanceSeconds(9 * 3600.0);
    EXPECT_TRUE(game.service.Pending().empty());
    // Asking for the pending list was enough to take the expired entry out of the file as well.
    EXPECT_EQ(nlohmann::json::parse(Journal())["pending"].size(), 0u);
}

// The player's reminders are not thrown away for a file this run cannot make sense of.
TEST_F(LocalNotificationsTest, AJournalThatIsNoJournalIsKeptAsItIsAndTheRunStartsEmpty) {
    // An empty file, text that is not JSON, and valid JSON whose top level is a list instead of an
    // object.
    for (const std::string journal : {"", "not json {", "[1, 2]"}) {
        WriteJournal(journal);
        Tests::LogCapture log;
        Game game(dir);
        EXPECT_TRUE(game.service.Pending().empty()) << journal;
        game.service.Send(Reminder(3, "fresh", 4));
        game.service.RegisterChannel({"NORMAL_PUSH", "Default Channel", "Generic", "Main",
                                      NotificationImportance::High});
        EXPECT_EQ(Titles(game.service.Pending()), (std::vector<std::string>{"fresh"})) << journal;
        // Neither Send nor RegisterChannel wrote to the file, so what this run schedules lives in
        // memory only.
        EXPECT_EQ(Journal(), journal);
        // One warning for the whole run, although several calls needed the journal.
        EXPECT_EQ(log.Texts(LogLevel::Warning),
                  (std::vector<std::string>{"notifications.json is not a notification journal; it is kept as "
                                            "it is and this run starts empty"}));
    }
}

// Titles and texts come from a file anyone can edit: they reach the log as printable text only.
TEST_F(LocalNotificationsTest, TitlesAndTextsReachTheLogEscaped) {
    Game game(dir);
    // A raw line break would let a title start a log line of its own, and the escape character
    // could drive a terminal. Both must come out as visible hex: \x0a and \x1b.
    LocalNotification hostile = Reminder(1, "a\n[error] forged\x1b[31m", 1);
    hostile.text = "b\r\n[error] too";
    Tests::LogCapture log;
    game.service.Send(hostile);
    game.service.CheckDue(Start.AddSeconds(3600));
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{
                  "Notification 1 \"a\\x0a[error] forged\\x1b[31m\" scheduled on \"NORMAL_PUSH\" for "
                  "2026-03-01T10:00:00.000Z",
                  "Notification 1 \"a\\x0a[error] forged\\x1b[31m\" on \"NORMAL_PUSH\" fell due: "
                  "b\\x0d\\x0a[error] too"}));
}

TEST_F(LocalNotificationsTest, AJournalWithBrokenEntriesKeepsTheRestAndIsRewrittenWhole) {
    // In turn: a pending member that is not a list, entries that are not objects beside a channel
    // with an importance out of range, and an entry whose fields have the wrong types.
    const char* journals[] = {
        R"({"pending": {"id": 1}})",
        R"({"pending": [1, "x", null], "channels": [{"id": 5, "importance": 99}]})",
        R"({"pending": [{"id": "one", "fireTicks": "soon", "color": [1, "g"]}]})",
    };
    for (const char* journal : journals) {
        WriteJournal(journal);
        Game game(dir);
        EXPECT_TRUE(game.service.Pending().empty()) << journal;
        // Passes whether a bad channel is dropped or kept; if it is kept, an importance of 99 must
        // have become the default.
        for (const NotificationChannel& channel : game.service.Channels())
            EXPECT_EQ(channel.importance, NotificationImportance::Default) << journal;
        game.service.Send(Reminder(3, "fresh", 4));
        const auto written = nlohmann::json::parse(Journal());
        // The rewritten file holds the new entry alone, so the broken ones are not carried over.
        ASSERT_EQ(written["pending"].size(), 1u) << journal;
        EXPECT_EQ(written["pending"][0]["title"], "fresh");
        // Start is 09:00, and four hours later is 13:00.
        EXPECT_EQ(written["pending"][0]["fireTime"], "2026-03-01T13:00:00.000Z");
    }

    // Colour components out of range are clamped, not narrowed past the float range.
    WriteJournal(
        R"({"pending": [{"id": 4, "fireTicks": 662065056000000000, "color": [1e300, -5, 0.5, 1]}]})");
    // The entry gives its time only as ticks. That time must lie after Start, or the entry would
    // be dropped as already due.
    Game game(dir);
    const auto pending = game.service.Pending();
    ASSERT_EQ(pending.size(), 1u);
    ASSERT_TRUE(pending[0].color.has_value());
    // 1e300 is cut to 1 and -5 to 0, while 0.5 and 1 are in range and stay.
    EXPECT_EQ(*pending[0].color, Color(1.0f, 0.0f, 0.5f, 1.0f));
}

}  // namespace
}  // namespace Orvane::Engine
