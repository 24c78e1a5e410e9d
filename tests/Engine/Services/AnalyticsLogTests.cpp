/*
 * Checks the journal that the local analytics, attribution, impression and social services share,
 * with one JSON object on each line. The tests report through the services or append directly,
 * then read the file back and parse it line by line. The journal is static state, so it has to be
 * closed when a test's directory goes away. The later tests cover a journal path that cannot be
 * written as a regular file, and a disk that fills up in mid-line.
 */
#include "Engine/Services/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Files.h"
#include "Engine/Services/AttributionService.h"
#include "Engine/Services/EventAnalyticsService.h"
#include "Engine/Services/ImpressionAnalyticsService.h"
#include "Engine/Services/SocialService.h"
#include "Support/FileSizeLimit.h"
#include "Support/LogCapture.h"
#include "Support/TempDirectory.h"

namespace Orvane::Engine {
namespace {

using Json = nlohmann::json;

class AnalyticsLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Files::InitPersistent(directory.Path().string());
        Clock::SetUtc(&clock);
    }
    // The open journal and the clock pointer are both static and would outlive the fixture: the
    // journal's directory and the clock object are members that are destroyed right after this.
    void TearDown() override {
        AnalyticsLog::Close();
        Clock::SetUtc(nullptr);
    }

    // Json::parse throws on a broken line, so reading also proves that every line is complete
    // JSON. Tests call this with the journal still open, which requires each append to have
    // reached the file by then.
    std::vector<Json> Lines() const {
        std::ifstream in(directory / std::string(AnalyticsLog::FileName));
        std::vector<Json> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(Json::parse(line));
        return lines;
    }

    Tests::TempDirectory directory;
    // The quarter second shows that milliseconds are written: it becomes .250Z.
    ManualUtcClock clock{DateTime::FromCivil(2025, 3, 1, 8, 5, 9).AddSeconds(0.25)};
};

TEST_F(AnalyticsLogTest, EventLinesHoldTimeNameAndTheParametersObject) {
    LocalEventAnalyticsService service;
    service.ReportEvent("Store", R"({"pack":{"PlayTimeMinutes":"3"}})");
    // A key without a value is not JSON, so the parameters are stored as a plain string instead of
    // an object.
    service.ReportEvent("odd", R"({"x"})");
    // The byte 0xff cannot occur in UTF-8. The line must still parse, so only the type of the
    // stored value is checked.
    service.ReportEvent("bytes", std::string("{\"k\":\"\xff\"}"));

    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], Json::parse(R"({"time":"2025-03-01T08:05:09.250Z","name":"Store",
                                       "parameters":{"pack":{"PlayTimeMinutes":"3"}}})"));
    EXPECT_EQ(lines[1].at("parameters"), R"({"x"})");
    EXPECT_TRUE(lines[2].at("parameters").is_string());
}

TEST_F(AnalyticsLogTest, EachServiceTagsItsLinesAndEveryLineIsAppended) {
    LocalEventAnalyticsService events;
    LocalAttributionService attribution;
    LocalImpressionAnalyticsService impressions;
    LocalSocialService social;
    events.ReportRevenue(990000, "EUR", "gems");
    events.ReportError("a\nb", "boom");
    attribution.TrackEvent("qz4mtr");
    const ImpressionParameter parameters[] = {{"ad_source", "net", 0.0, false}, {"value", {}, 0.004, true}};
    impressions.LogEvent("ad_impression", parameters);
    social.Initialize({});
    AnalyticsLog::Close();  // a restart appends to the same journal
    impressions.LogEvent("ad_impressions_10");

    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_FALSE(lines[0].contains("service"));
    EXPECT_EQ(lines[0].at("record"), "revenue");
    EXPECT_EQ(lines[0].at("price_micros"), 990000);
    // The line break is escaped inside the JSON string; a raw one would split the record over two
    // lines.
    EXPECT_EQ(lines[1].at("group"), "a\nb");
    EXPECT_EQ(lines[2].at("service"), "attribution");
    EXPECT_EQ(lines[2].at("token"), "qz4mtr");
    EXPECT_EQ(lines[3].at("service"), "impressions");
    // The last field of a parameter selects which value is written: the text "net" where it is
    // false, the number 0.004 where it is true.
    EXPECT_EQ(lines[3].at("parameters"), Json::parse(R"({"ad_source":"net","value":0.004})"));
    EXPECT_EQ(lines[4].at("service"), "social");
    EXPECT_EQ(lines[5].at("name"), "ad_impressions_10");
}

// A folder, a pipe or a link in the journal's place: one logged error, no hang, and nothing appended
// through the link to the file it points at.
TEST(AnalyticsLog, AJournalThatIsNoRegularFileIsOneLoggedErrorAndNoCrash) {
    for (const std::string kind : {"folder", "pipe", "link"}) {
        SCOPED_TRACE(kind);
        Tests::TempDirectory directory;
        Files::InitPersistent(directory.Path().string());
        const std::filesystem::path journal = directory.Path() / std::string(AnalyticsLog::FileName);
        const std::filesystem::path elsewhere = directory.Path() / "elsewhere";
        // Four bytes that must still be four after the appends; in the link case this is the
        // link's target.
        std::ofstream(elsewhere) << "kept";
        if (kind == "folder")
            std::filesystem::create_directory(journal);
        else if (kind == "pipe")
            ASSERT_EQ(::mkfifo(journal.c_str(), 0644), 0);
        else
            std::filesystem::create_symlink(elsewhere, journal);
        Tests::LogCapture log;
        AnalyticsLog::Append("{}");
        // The second append fails as well but adds no second error.
        AnalyticsLog::Append("{}");
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(std::filesystem::file_size(elsewhere), 4u);
        // Once the journal's place is free, lines are written again (and a later fault is logged anew).
        std::filesystem::remove(journal);
        AnalyticsLog::Append("{}");
        EXPECT_TRUE(std::filesystem::is_regular_file(journal));
        AnalyticsLog::Close();
    }
}

// A file size limit stands in for a disk that fills up in the middle of a line.
TEST_F(AnalyticsLogTest, ALineCutShortByAFullDiskIsFinishedBeforeTheNextOne) {
    // Seven characters and a line break make 8 bytes, so the limit of 12 leaves room for 4 bytes
    // of the second line.
    AnalyticsLog::Append(R"({"n":1})");
    Tests::LogCapture log;
    {
        const Tests::FileSizeLimit limit(12);  // the first line and part of the second
        AnalyticsLog::Append(R"({"n":2})");
        // Nothing more fits, yet this line is not lost: it waits behind the rest of the second
        // one, and the lasting fault is logged only once.
        AnalyticsLog::Append(R"({"n":3})");
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    AnalyticsLog::Append(R"({"n":4})");
    std::vector<int> numbers;
    for (const Json& line : Lines())
        numbers.push_back(line.at("n").get<int>());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace Orvane::Engine
