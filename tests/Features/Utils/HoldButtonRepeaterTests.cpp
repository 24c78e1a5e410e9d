/*
 * Checks the repeater that clicks a button again and again, ever faster, while it is held. The
 * fixture moves game time in steps of a sixtieth of a second and records the time of each click.
 * Pressing starts the repeats; releasing, disabling the repeater or making the button inoperable
 * stops them.
 */
#include "Features/Utils/Private/HoldButtonRepeater.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time.h"
#include "Engine/UI/Selectable.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::Utils {
namespace {

// A held button, run frame by frame at 60 frames a second of game time.
class HoldButtonRepeaterTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Hold"));
        Engine::GameObject* object = Engine::GameObject::Create("Buy");
        button = object->AddComponent<Engine::Button>();
        button->onClick.AddListener([this] { clicks.push_back(Engine::Time::time()); });
        repeater = object->AddComponent<HoldButtonRepeater>();
        Frame();
    }

    // Frames up to and including `seconds` of game time.
    void RunUntil(double seconds) {
        // The frame number carries over between calls, so `seconds` is an absolute time, not a
        // duration. The small tolerance avoids an extra frame when the time is met exactly.
        while (frame_ / 60.0 < seconds - 1e-9) {
            ++frame_;
            Engine::Time::Mutable().time = frame_ / 60.0;
            Frame();
        }
    }

    Engine::Button* button = nullptr;
    HoldButtonRepeater* repeater = nullptr;
    std::vector<double> clicks;

private:
    int frame_ = 0;
};

TEST_F(HoldButtonRepeaterTest, HoldingRepeatsTheClickFasterAndFasterInTheFirstFrameAtOrAfterItsTime) {
    EXPECT_EQ(repeater->button, button);
    repeater->OnPointerPress();
    RunUntil(1.4);
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_NEAR(clicks[0], 0.5, 1e-6);
    EXPECT_NEAR(clicks[1], 1.0, 1e-6);
    EXPECT_NEAR(clicks[2], 80 / 60.0, 1e-6) << "1.0 + 0.5 * 2^-0.6 = 1.3299, first reached at frame 80";
    EXPECT_EQ(repeater->clickCount, 3);
    // The next delay runs from the frame that clicked, 1.3333, not from the planned 1.3299. It is
    // 0.5 * 3^-0.6 = 0.259, so the fourth click is due near 1.592, after the 1.4 at which the run
    // stops.
    EXPECT_NEAR(repeater->nextClickTime, 80 / 60.0 + 0.5 * std::pow(3.0, -0.6), 1e-5);

    repeater->OnPointerRelease();
    RunUntil(5.0);
    EXPECT_EQ(clicks.size(), 3u) << "releasing stops the repeats at once";
}

TEST_F(HoldButtonRepeaterTest, NothingRepeatsForAButtonThatCannotBeOperatedOrOnceTheRepeaterIsDisabled) {
    button->interactable = false;
    repeater->OnPointerPress();
    EXPECT_FALSE(repeater->isPressed);
    RunUntil(1.0);
    EXPECT_TRUE(clicks.empty());

    button->interactable = true;
    repeater->OnPointerPress();
    // The press comes at 1.0, so the first click falls at 1.5 and the second would be due at 2.0,
    // inside the next run.
    RunUntil(1.6);
    ASSERT_EQ(clicks.size(), 1u);
    button->interactable = false;
    RunUntil(2.5);
    EXPECT_EQ(clicks.size(), 1u) << "held, but no longer operable";

    button->interactable = true;
    // Disabling must clear the press itself, otherwise enabling the repeater again would resume
    // the clicks without a new press.
    repeater->SetEnabled(false);
    EXPECT_FALSE(repeater->isPressed);
    repeater->SetEnabled(true);
    RunUntil(4.0);
    EXPECT_EQ(clicks.size(), 1u) << "disabling lets go";
}

}  // namespace
}  // namespace Orvane::Features::Utils
