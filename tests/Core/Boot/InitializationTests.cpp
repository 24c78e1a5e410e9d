/*
 * Checks the boot hook OnBeforeSplashScreen against a recording analytics service, scripted game
 * services, a manual clock and a hand-driven frame driver. The fixture installs its fakes through
 * static setters on Services and Clock, which the hook reads, and takes them out again afterwards.
 * Because each platform request ends one frame after it is made, the tests can stop between steps
 * and see which requests have gone out. Between them they cover the full run, a run with nothing
 * left to do, and a platform that fails to initialise.
 */
#include "Core/Boot/Initialization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/FrameDriver.h"
#include "Engine/Services/AnalyticsService.h"
#include "Engine/Services/GameServices.h"
#include "Engine/Tasks/Awaiters.h"
#include "Support/LogCapture.h"

using Orvane::Core::Initialization;
using namespace Orvane::Engine;

namespace {

class RecordingAnalytics final : public IAnalyticsService {
public:
    void Activate(const AnalyticsConfig& config) override { activations.push_back(config); }
    void SendEventsBuffer() override {}
    std::vector<AnalyticsConfig> activations;
};

// A platform that takes a frame for each request, as a real one answers later.
class ScriptedGameServices final : public IGameServices {
public:
    bool IsInitialized() const override { return initialized; }
    // Notes the call before the wait, so a test sees the request as soon as it is made. The
    // outcome comes a frame later, and a failure leaves initialized false.
    Task<void> Initialize() override {
        // emplace_back, not push_back: GCC 12 at -O3 takes the moved temporary string in a coroutine
        // frame for an out-of-bounds copy (-Warray-bounds).
        calls.emplace_back("Initialize");
        co_await NextFrame();
        if (!initializeError.empty())
            throw std::runtime_error(initializeError);
        initialized = true;
    }
    bool IsSignedIn() const override { return signedIn; }
    Task<void> SignInAnonymously() override {
        calls.emplace_back("SignInAnonymously");
        co_await NextFrame();
        if (!signInError.empty())
            throw std::runtime_error(signInError);
        signedIn = true;
    }
    bool initialized = false;
    bool signedIn = false;
    std::string initializeError;
    std::string signInError;
    std::vector<std::string> calls;
};

class InitializationTest : public ::testing::Test {
protected:
    // The setters take addresses of members, which are already built when this body runs. The
    // destructor body clears them before those members go, so no static is left pointing into a
    // dead fixture.
    InitializationTest() {
        Services::SetAnalytics(&analytics);
        Services::SetGameServices(&services);
        Clock::SetUtc(&utc);
    }
    ~InitializationTest() override {
        Services::SetAnalytics(nullptr);
        Services::SetGameServices(nullptr);
        Clock::SetUtc(nullptr);
    }
    ManualUtcClock utc{DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 700)};
    RecordingAnalytics analytics;
    ScriptedGameServices services;
    Orvane::Tests::LogCapture log;
    FrameDriver driver;
};

TEST_F(InitializationTest, ActivatesAnalyticsNotesTheTimeAndSignsInWithAFailureLogged) {
    const std::string key = "6f1c2d3e-4b5a-6978-8a9b-0c1d2e3f4a5b";
    setenv("ORVANE_ANALYTICS_API_KEY", key.c_str(), 1);
    services.signInError = "Network unreachable";

    // The hook runs up to its first wait inside this call, so activation, the noted time and the
    // first platform request can be checked with no frame run.
    Task<void> hook = Initialization::OnBeforeSplashScreen();
    ASSERT_EQ(analytics.activations.size(), 1u);
    const AnalyticsConfig& config = analytics.activations[0];
    EXPECT_EQ(config.apiKey, key);
    EXPECT_EQ(Initialization::ApiKey(), key);
    EXPECT_TRUE(config.crashReporting);
    EXPECT_EQ(config.sessionTimeoutSeconds, 10);
    EXPECT_FALSE(config.locationTracking);
    EXPECT_FALSE(config.logging);
    EXPECT_FALSE(config.firstActivationAsUpdate);
    EXPECT_TRUE(config.dataSending);
    EXPECT_EQ(Initialization::TotalSeconds(), 1772366400);  // the 0.7 s are dropped
    EXPECT_EQ(services.calls, std::vector<std::string>{"Initialize"});

    // This frame ends the wait in Initialize, and the hook goes straight on to the sign-in. The
    // second frame ends that wait with the error, which the hook logs rather than passing on, so
    // GetResult does not throw.
    driver.RunFrame();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"Initialize", "SignInAnonymously"}));
    driver.RunFrame();
    ASSERT_TRUE(hook.IsCompleted());
    EXPECT_NO_THROW(hook.GetResult());
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Network unreachable"});
    // The API key must not turn up in a log line of any level.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
}

TEST_F(InitializationTest, SkipsWhatIsAlreadyDone) {
    // The environment belongs to the process, so a key set by an earlier test would still be
    // there.
    unsetenv("ORVANE_ANALYTICS_API_KEY");
    services.initialized = true;
    services.signedIn = true;
    Task<void> hook = Initialization::OnBeforeSplashScreen();
    // With both flags set nothing is awaited, so the task is complete without a frame.
    EXPECT_TRUE(hook.IsCompleted());
    EXPECT_TRUE(services.calls.empty());
    EXPECT_EQ(analytics.activations.at(0).apiKey, "");
}

TEST_F(InitializationTest, AFailedPlatformInitialisationEndsTheHookAsAnUnobservedFailure) {
    services.initializeError = "platform unavailable";
    Forget(Initialization::OnBeforeSplashScreen());
    // One frame is enough for the failure; the other two would show a sign-in wrongly attempted
    // after it.
    driver.RunFrames(3);
    EXPECT_EQ(services.calls, std::vector<std::string>{"Initialize"});
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Unobserved task failure: platform unavailable"});
}

}  // namespace
