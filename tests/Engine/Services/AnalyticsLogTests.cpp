#include "Engine/Services/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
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
    void TearDown() override {
        AnalyticsLog::Close();
        Clock::SetUtc(nullptr);
    }

    std::vector<Json> Lines() const {
        std::ifstream in(directory / std::string(AnalyticsLog::FileName));
        std::vector<Json> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(Json::parse(line));
        return lines;
    }

    Tests::TempDirectory directory;
    ManualUtcClock clock{DateTime::FromCivil(2025, 3, 1, 8, 5, 9).AddSeconds(0.25)};
};

TEST_F(AnalyticsLogTest, EventLinesHoldTimeNameAndTheParametersObject) {
    LocalEventAnalyticsService service;
    service.ReportEvent("Store", R"({"pack":{"PlayTimeMinutes":"3"}})");
    service.ReportEvent("odd", R"({"x"})");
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
    EXPECT_EQ(lines[1].at("group"), "a\nb");
    EXPECT_EQ(lines[2].at("service"), "attribution");
    EXPECT_EQ(lines[2].at("token"), "qz4mtr");
    EXPECT_EQ(lines[3].at("service"), "impressions");
    EXPECT_EQ(lines[3].at("parameters"), Json::parse(R"({"ad_source":"net","value":0.004})"));
    EXPECT_EQ(lines[4].at("service"), "social");
    EXPECT_EQ(lines[5].at("name"), "ad_impressions_10");
}

TEST(AnalyticsLog, AnUnwritableJournalIsOneLoggedErrorAndNoCrash) {
    Tests::TempDirectory directory;
    Files::InitPersistent(directory.Path().string());
    std::filesystem::create_directory(directory.Path() / std::string(AnalyticsLog::FileName));
    Tests::LogCapture log;
    AnalyticsLog::Append("{}");
    AnalyticsLog::Append("{}");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// A file size limit stands in for a disk that fills up in the middle of a line.
TEST_F(AnalyticsLogTest, ALineCutShortByAFullDiskIsFinishedBeforeTheNextOne) {
    AnalyticsLog::Append(R"({"n":1})");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 12;  // the first line and part of the second
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    Tests::LogCapture log;
    AnalyticsLog::Append(R"({"n":2})");
    AnalyticsLog::Append(R"({"n":3})");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    AnalyticsLog::Append(R"({"n":4})");
    std::vector<int> numbers;
    for (const Json& line : Lines())
        numbers.push_back(line.at("n").get<int>());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace Orvane::Engine
