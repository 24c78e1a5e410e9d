#include <gtest/gtest.h>

#include <string>

#include "Engine/Services/AnalyticsService.h"
#include "Engine/Services/GameServices.h"
#include "Support/LogCapture.h"

using namespace Orvane::Engine;

namespace {

TEST(LocalAnalyticsService, RecordsAndLogsTheActivationWithoutTheKey) {
    Orvane::Tests::LogCapture log;
    LocalAnalyticsService analytics;
    AnalyticsConfig config;
    config.apiKey = "secret-key-0123";
    config.sessionTimeoutSeconds = 10;
    config.dataSending = true;
    analytics.Activate(config);
    analytics.SendEventsBuffer();
    ASSERT_EQ(analytics.Activations().size(), 1u);
    // The key is kept in the recorded activation for callers to inspect, but must not appear in
    // the log line.
    EXPECT_EQ(analytics.Activations()[0].apiKey, "secret-key-0123");
    EXPECT_EQ(analytics.SendRequests(), 1);
    const auto lines = log.Texts(LogLevel::Info);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].find("secret-key-0123"), std::string::npos);
    EXPECT_NE(lines[0].find("session timeout 10 s"), std::string::npos);
}

TEST(LocalGameServices, InitialisesAndSignsInAtOnce) {
    Orvane::Tests::LogCapture log;
    LocalGameServices services;
    Task<void> init = services.Initialize();
    Task<void> signIn = services.SignInAnonymously();
    // The tasks are already complete when they are returned, so nothing has to be awaited.
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_TRUE(signIn.IsCompleted());
    EXPECT_TRUE(services.IsInitialized());
    EXPECT_TRUE(services.IsSignedIn());
    EXPECT_EQ(log.Count(LogLevel::Info), 2u);
}

}  // namespace
