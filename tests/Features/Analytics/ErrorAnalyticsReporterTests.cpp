/*
 * Checks which log lines become error reports and under which group id. The first test calls the
 * static HandleLog directly, with hand-written stacks; the scene tests add the reporter as a
 * component and write through Engine::Log, so they also cover how it listens. In both cases the
 * reports end in an ErrorRecorder, which has to be alive while lines are logged because it fills
 * the service slot.
 */
#include "Features/Analytics/ErrorAnalyticsReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Engine/Services/EventAnalyticsService.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::Analytics {
namespace {

struct ErrorRecorder final : Engine::IEventAnalyticsService {
    std::vector<std::pair<std::string, std::string>> errors;
    ErrorRecorder() { Engine::Services::SetEventAnalytics(this); }
    ~ErrorRecorder() override { Engine::Services::SetEventAnalytics(nullptr); }
    void ReportEvent(std::string_view, std::string_view) override {}
    void ReportAdRevenue(const Engine::AdRevenueRecord&) override {}
    void ReportRevenue(int64_t, std::string_view, std::string_view) override {}
    void ReportError(std::string_view groupId, std::string_view message) override {
        // The pair holds the group first and the message second, the reverse of HandleLog's
        // arguments. Both views are copied into strings, so they may expire after the call.
        errors.emplace_back(groupId, message);
    }
};

TEST(ErrorAnalyticsReporter, GroupsByTheFirstEightNonEmptyStackLines) {
    ErrorRecorder recorder;
    // The blank line and the carriage return after b are dropped, and i is the ninth line left, so
    // the group ends at h without a trailing newline.
    ErrorAnalyticsReporter::HandleLog("boom", "a\n\nb\r\nc\nd\ne\nf\ng\nh\ni\n", Engine::LogLevel::Error);
    ErrorAnalyticsReporter::HandleLog("no stack", "", Engine::LogLevel::Error);
    ErrorAnalyticsReporter::HandleLog("a warning", "a", Engine::LogLevel::Warning);
    // This one is left out because its stack runs through the engine's Authentication code. The
    // next call shows that the message prefix alone does not silence an error.
    ErrorAnalyticsReporter::HandleLog("[Authentication] sign-in failed",
                                      "at Orvane::Engine::Authentication::SignIn", Engine::LogLevel::Error);
    ErrorAnalyticsReporter::HandleLog("[Authentication] elsewhere", "at Game::Boot", Engine::LogLevel::Error);
    EXPECT_EQ(recorder.errors, (std::vector<std::pair<std::string, std::string>>{
                                   {"a\nb\nc\nd\ne\nf\ng\nh", "boom"},
                                   {"", "no stack"},
                                   {"at Game::Boot", "[Authentication] elsewhere"},
                               }));
}

class ErrorAnalyticsReporterScene : public Tests::SceneTest {};

TEST_F(ErrorAnalyticsReporterScene, ReportsLoggedErrorsWhileEnabledAndPassesEveryLineOn) {
    Tests::LogCapture log;
    ErrorRecorder recorder;
    Engine::GameObject* object = Engine::GameObject::Create("analytics");
    auto* reporter = object->AddComponent<ErrorAnalyticsReporter>();
    Engine::Log::Error("save failed");
    Engine::Log::Info("fine");
    // Disabling stops the reports but not the logging: "after" is missing from the recorder and
    // present in the capture.
    reporter->SetEnabled(false);
    Engine::Log::Error("after");
    EXPECT_EQ(recorder.errors, (std::vector<std::pair<std::string, std::string>>{{"", "save failed"}}));
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), (std::vector<std::string>{"save failed", "after"}));
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info), (std::vector<std::string>{"fine"}));
}

// The reporter listens beside the sink, so sinks installed and removed after it do not cut it off.
TEST_F(ErrorAnalyticsReporterScene, KeepsReportingAcrossSinkChangesAndIgnoresWorkerThreads) {
    ErrorRecorder recorder;
    auto* reporter = Engine::GameObject::Create("analytics")->AddComponent<ErrorAnalyticsReporter>();
    {
        Tests::LogCapture later;
        Engine::Log::Error("while captured");
        std::thread worker([] { Engine::Log::Error("from a worker"); });
        // Joining first makes sure that the worker's line has been written before the count. The
        // capture sees both errors, while the recorder gets only the one from the main thread.
        worker.join();
        EXPECT_EQ(later.Count(Engine::LogLevel::Error), 2u);
    }
    Tests::LogCapture log;
    Engine::Log::Error("after the capture");
    // Ends the reporting before the recorder goes out of scope, since the component is not
    // destroyed in this body.
    reporter->SetEnabled(false);
    EXPECT_EQ(recorder.errors, (std::vector<std::pair<std::string, std::string>>{{"", "while captured"},
                                                                                 {"", "after the capture"}}));
}

}  // namespace
}  // namespace Orvane::Features::Analytics
