/*
 * Checks the order of calls that SocialServiceInitialization makes on the social service. Adding
 * the component is enough to trigger them, as no frame is run, and the recorder stands in the
 * service slot before that.
 */
#include "Features/Analytics/SocialServiceInitialization.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Services/SocialService.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::Analytics {
namespace {

class SocialServiceInitializationTest : public Tests::SceneTest {};

struct SocialRecorder final : Engine::ISocialService {
    std::vector<std::string> calls;
    bool initialized = false;
    SocialRecorder() { Engine::Services::SetSocial(this); }
    ~SocialRecorder() override { Engine::Services::SetSocial(nullptr); }
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> onInitialized) override {
        calls.push_back("Initialize");
        // Set before the callback runs, so code called from it already finds the service
        // initialised. The callback runs at once, which lets the test compare the calls without
        // waiting.
        initialized = true;
        onInitialized();
    }
    void ActivateApp() override { calls.push_back("ActivateApp"); }
    void SetAdvertiserTrackingEnabled(bool on) override {
        calls.push_back(on ? "Tracking on" : "Tracking off");
    }
    void SetAdvertiserIdCollectionEnabled(bool on) override {
        calls.push_back(on ? "IdCollection on" : "IdCollection off");
    }
};

TEST_F(SocialServiceInitializationTest, SocialServiceIsInitialisedThenActivated) {
    SocialRecorder social;
    Engine::GameObject::Create("social")->AddComponent<SocialServiceInitialization>();
    EXPECT_EQ(social.calls,
              (std::vector<std::string>{"Initialize", "ActivateApp", "Tracking on", "IdCollection on"}));
    // Only the journal is cleared. The service remains initialised, so the second component skips
    // Initialize and repeats the other three calls.
    social.calls.clear();
    Engine::GameObject::Create("social again")->AddComponent<SocialServiceInitialization>();
    EXPECT_EQ(social.calls, (std::vector<std::string>{"ActivateApp", "Tracking on", "IdCollection on"}));
}

}  // namespace
}  // namespace Orvane::Features::Analytics
