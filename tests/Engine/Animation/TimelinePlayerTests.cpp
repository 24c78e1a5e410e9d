/*
 * Plays a two-second timeline in half-second frames and checks the pose of a child object and the
 * order of the events fired. The fixture puts the player and an event receiver on the root, and
 * the clip moves the child's x from 0 to 4, so x is twice the time. Events sit at 0, 0.5 and, as a
 * pair, at 1.2, where the first of the two pauses the player from inside its own callback.
 */
#include "Engine/Animation/TimelinePlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Support/SceneFixture.h"

namespace Orvane::Engine {
namespace {

// Notes the events it takes; "Stop" pauses the player as a dialogue cue would.
class Cues final : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::string> seen;
    TimelinePlayer* player = nullptr;

    bool OnAnimationEvent(std::string_view function, const AnimationEventArgument&) override {
        seen.emplace_back(function);
        // The pause arrives while the player is still handing out the events of the current step.
        if (function == "Stop")
            player->Pause();
        return true;
    }
};

class TimelinePlayerTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Time::Mutable().deltaTime = 0.5f;
        root = GameObject::Create("Film");
        GameObject::Create("Prop", &root->transform());
        player = root->AddComponent<TimelinePlayer>();
        cues = root->AddComponent<Cues>();
        cues->player = player;
        auto timeline = std::make_shared<AnimationClip>("Film", 2.0f, false);
        timeline->AddCurve("Prop", AnimatedProperty::LocalPositionX, {{0.0f, 0.0f}, {2.0f, 4.0f}});
        for (const auto& [time, name] : {std::pair{0.0f, "Start"}, std::pair{0.5f, "Half"},
                                         std::pair{1.2f, "Stop"}, std::pair{1.2f, "After"}})
            timeline->AddEvent(AnimationEvent{time, name, {}, {}, 0});
        player->SetTimeline(std::move(timeline));
        // This frame runs before Play(), so it moves no time and fires nothing.
        Frame();
    }
    void TearDown() override {
        Time::Mutable().deltaTime = 0.0f;
        SceneTest::TearDown();
    }
    float PropX() const { return root->transform().GetChild(0)->localPosition().x; }

    GameObject* root = nullptr;
    TimelinePlayer* player = nullptr;
    Cues* cues = nullptr;
};

TEST_F(TimelinePlayerTest, SettingTheTimeAndEvaluatingPosesWithoutFiring) {
    EXPECT_DOUBLE_EQ(player->duration(), 2.0);
    player->SetTime(0.1);
    // The time is already past "Start" at 0, yet posing by hand fires no event.
    player->Evaluate();
    EXPECT_FLOAT_EQ(PropX(), 0.2f);
    Frame();
    EXPECT_FLOAT_EQ(PropX(), 0.2f) << "a player that was not started stands still";
    EXPECT_TRUE(cues->seen.empty());
    // A time beyond the end is clamped to the duration.
    player->SetTime(9.0);
    EXPECT_DOUBLE_EQ(player->time(), 2.0);
}

TEST_F(TimelinePlayerTest, PlayingFiresEachPassedEventOnceAndAPauseHoldsTheRest) {
    player->Play();
    // The first step includes both of its ends, so the events at 0 and at 0.5 both fire.
    Frame();  // 0 -> 0.5
    EXPECT_EQ(cues->seen, (std::vector<std::string>{"Start", "Half"}));
    EXPECT_FLOAT_EQ(PropX(), 1.0f);
    Frame();  // 0.5 -> 1.0
    Frame();  // 1.0 -> 1.5: the pause at 1.2 leaves "After" for the next play
    EXPECT_EQ(cues->seen, (std::vector<std::string>{"Start", "Half", "Stop"}));
    EXPECT_FALSE(player->isPlaying());
    Frame();
    // The step that met the pause still ends at 1.5, not at 1.2, and further frames add nothing.
    EXPECT_DOUBLE_EQ(player->time(), 1.5);
    player->Play();
    // "After" lies behind the current time but was held back, so it fires now.
    Frame();
    Frame();
    EXPECT_DOUBLE_EQ(player->time(), 2.0) << "the end holds";
    EXPECT_FLOAT_EQ(PropX(), 4.0f);
    EXPECT_EQ(cues->seen, (std::vector<std::string>{"Start", "Half", "Stop", "After"}));
}

}  // namespace
}  // namespace Orvane::Engine
