/*
 * Checks the animator's state machine: how transitions, fades, speeds, clip events and the IK pass
 * behave as time advances. Most tests use a fixture whose body runs a small controller, move it on
 * through a frame driver at 0.1 s a frame, and then read the state's name and its normalised time,
 * which counts plays of the clip. Parameters set between frames steer the next one, while
 * CrossFade with no duration switches at once. A journal component records events and IK passes in
 * one list, so the event test strips the IK lines before comparing.
 */
#include "Engine/Animation/AnimatorController.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Support/AllocationCounter.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"

namespace {

using namespace Orvane::Engine;
using Mode = AnimatorCondition::Mode;

// The events take just a time and a function name, and their other fields stay at their defaults.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop,
                                    std::vector<std::pair<float, std::string>> events = {}) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
    for (auto& [time, function] : events)
        clip->AddEvent(AnimationEvent{time, function});
    return clip;
}

// A body's controller as a character's is laid out: idle and a looping run with two footsteps, a
// swing that goes back to idle once played, and death from anywhere.
std::shared_ptr<AnimatorController> BodyController() {
    auto controller = std::make_shared<AnimatorController>("Body");
    // One clip object serves both Idle and Stand, which is what lets the listing test tell clips
    // from states.
    auto idle = Clip("Idle", 1.0f, true);
    // The state added first is the one the animator starts in, so this line must stay ahead of the
    // others.
    controller->AddState("Idle", idle);
    controller->AddState("Running", Clip("Running", 0.5f, true, {{0.1f, "RunStep"}, {0.35f, "RunStep2"}}));
    // The fixture does not declare SpeedMult, and until it exists the state plays at its plain
    // speed of 1.
    controller->AddState("Hit 0", Clip("Hit 0", 0.6f, false, {{0.2f, "Hit"}}), 1.0f, "SpeedMult");
    controller->AddState("Dead", Clip("Death", 0.8f, false));
    controller->AddState("Stand", idle);  // a second state on the idle clip
    const int32_t running = Animator::StringToId("running");
    controller->AddTransition("Idle", "Running", {{running, Mode::If}});
    controller->AddTransition("Running", "Idle", {{running, Mode::IfNot}});
    // An empty source stands for any state, and no fade is given, so the switch is complete within
    // one frame.
    controller->AddTransition("", "Hit 0", {{Animator::StringToId("Hit"), Mode::If}});
    // There is no condition: the exit time of one full play alone starts the move, which then
    // fades over 0.2 s.
    controller->AddTransition("Hit 0", "Idle", {}, 0.2f, 1.0f);
    return controller;
}

// Notes each animation event and each IK pass it takes, by name.
class Journal final : public Component, public IAnimationEventReceiver, public IAnimatorIKReceiver {
public:
    explicit Journal(std::vector<std::string>& lines) : lines_(lines) {}
    bool OnAnimationEvent(std::string_view function, const AnimationEventArgument&) override {
        lines_.emplace_back(function);
        return true;
    }
    void OnAnimatorIK(int32_t layer) override { lines_.push_back("IK" + std::to_string(layer)); }

private:
    std::vector<std::string>& lines_;
};

class AnimatorStateTest : public Orvane::Tests::SceneTest {
protected:
    void SetUp() override {
        SceneLoop::Attach(driver);
        // A fixed step turns frame counts into times: 12 frames are 1.2 s, which the expected
        // normalised times rely on.
        driver.SetFrameStep(0.1f);
        body = GameObject::Create("Body");
        animator = body->AddComponent<Animator>();
        animator->AddParameter("running", AnimatorParameterType::Bool);
        animator->AddParameter("Hit", AnimatorParameterType::Trigger);
        animator->AddParameter("weaponType", AnimatorParameterType::Int, 2.0f);
        animator->SetController(BodyController());
    }
    AnimatorStateInfo State() const { return animator->GetCurrentAnimatorStateInfo(0); }
    bool In(const char* name) const { return State().IsName(name); }

    FrameDriver driver;
    GameObject* body = nullptr;
    Animator* animator = nullptr;
};

TEST(AnimatorControllerTest, ListsEachClipOnceWithItsNameLengthAndEventTimes) {
    const auto controller = BodyController();
    std::vector<std::string> names;
    for (const auto& clip : controller->animationClips())
        names.push_back(clip->name());
    // Five states give four clips, since Stand shares Idle's, and the list holds the clip name
    // Death and not the state name Dead.
    EXPECT_EQ(names, (std::vector<std::string>{"Idle", "Running", "Hit 0", "Death"}));
    const AnimationClip* hit = controller->FindClip("Hit 0");
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->length(), 0.6f);
    ASSERT_EQ(hit->events().size(), 1u);
    EXPECT_FLOAT_EQ(hit->events()[0].time, 0.2f);
    EXPECT_EQ(controller->FindClip("Hit 1"), nullptr);

    AnimatorController broken("Broken");
    // A state may have no clip; it is the repeated name on the next line that is refused.
    broken.AddState("Idle", nullptr);
    EXPECT_THROW(broken.AddState("Idle", nullptr), std::invalid_argument);
    EXPECT_THROW(broken.AddTransition("Idle", "Nowhere", {}), std::invalid_argument);
}

TEST_F(AnimatorStateTest, TheStateFollowsItsParametersAndItsNormalisedTimeCountsLaps) {
    EXPECT_TRUE(In("Idle")) << "a new controller starts in its default state";
    animator->SetBool("running", true);
    // This frame makes the switch and leaves the new state at time 0, which is why the next 12
    // frames account for its whole playing time.
    driver.RunFrame();
    EXPECT_TRUE(In("Running"));
    EXPECT_EQ(State().shortNameHash, Animator::StringToId("Running"));
    driver.RunFrames(12);
    // 1.2 s into a 0.5 s loop: two laps done, 40 % into the third.
    EXPECT_NEAR(State().normalizedTime, 2.4f, 1e-4f);
    EXPECT_TRUE(State().loop);

    animator->SetTrigger("Hit");
    driver.RunFrame();
    EXPECT_TRUE(In("Hit 0")) << "a transition from any state fires on its trigger";
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToId("Hit"))) << "and uses it up";
    animator->SetBool("running", false);
    // Six frames are the 0.6 s of the swing, which starts the fade with Hit 0 still the current
    // state; two more complete the 0.2 s fade and leave Idle at 0.2 of its 1 s clip.
    driver.RunFrames(6);
    EXPECT_TRUE(In("Hit 0"));
    EXPECT_TRUE(animator->IsInTransition(0)) << "past its exit time the swing fades back to idle";
    driver.RunFrames(2);
    EXPECT_TRUE(In("Idle"));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(State().normalizedTime, 0.2f, 1e-4f) << "idle ran during the 0.2 s fade";
    animator->SetBool("running", true);
    driver.RunFrame();
    EXPECT_TRUE(In("Running"));
}

TEST_F(AnimatorStateTest, ATransitionFiresExactlyWhenItsConditionHolds) {
    struct Case {
        const char* what;
        AnimatorParameterType type;
        Mode mode;
        float value;  // what the parameter is set to (a trigger is set when not 0)
        float threshold;
        bool fires;
    };
    // Greater compares strictly, so 2 against 2 does not fire. If wants a bool or a trigger, so an
    // int of 1 does not satisfy it.
    const Case cases[] = {
        {"bool on", AnimatorParameterType::Bool, Mode::If, 1, 0, true},
        {"bool off", AnimatorParameterType::Bool, Mode::If, 0, 0, false},
        {"bool not on", AnimatorParameterType::Bool, Mode::IfNot, 0, 0, true},
        {"trigger set", AnimatorParameterType::Trigger, Mode::If, 1, 0, true},
        {"trigger not set", AnimatorParameterType::Trigger, Mode::If, 0, 0, false},
        {"int above", AnimatorParameterType::Int, Mode::Greater, 3, 2, true},
        {"int not above", AnimatorParameterType::Int, Mode::Greater, 2, 2, false},
        {"int equal", AnimatorParameterType::Int, Mode::Equals, 2, 2, true},
        {"int not equal", AnimatorParameterType::Int, Mode::NotEqual, 2, 2, false},
        {"float below", AnimatorParameterType::Float, Mode::Less, 0.5f, 1, true},
        {"an int is no switch", AnimatorParameterType::Int, Mode::If, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto controller = std::make_shared<AnimatorController>("Switch");
        controller->AddState("A", Clip("A", 1.0f, true));
        controller->AddState("B", Clip("B", 1.0f, true));
        controller->AddTransition("A", "B", {{Animator::StringToId("p"), c.mode, c.threshold}});
        auto* subject = GameObject::Create("Subject")->AddComponent<Animator>();
        subject->AddParameter("p", c.type);
        switch (c.type) {
            case AnimatorParameterType::Bool:
                subject->SetBool("p", c.value != 0.0f);
                break;
            case AnimatorParameterType::Trigger:
                if (c.value != 0.0f)
                    subject->SetTrigger("p");
                break;
            case AnimatorParameterType::Int:
                subject->SetInteger("p", static_cast<int32_t>(c.value));
                break;
            case AnimatorParameterType::Float:
                subject->SetFloat("p", c.value);
                break;
        }
        subject->SetController(controller);
        // The subject is stepped directly, so one step decides each case without running the
        // fixture's body.
        subject->StepAnimation(0.1f);
        EXPECT_EQ(subject->GetCurrentAnimatorStateInfo(0).IsName("B"), c.fires);
        // This holds for both trigger cases: the firing one used its trigger up and the other was
        // never set.
        if (c.type == AnimatorParameterType::Trigger) {
            EXPECT_FALSE(subject->IsTriggerSet(Animator::StringToId("p")));
        }
    }
}

TEST_F(AnimatorStateTest, CrossFadeSwitchesAtOnceOrOverAShareOfThePlayingStateAndRebindResets) {
    animator->CrossFade("Dead", 0.0f);
    EXPECT_TRUE(In("Dead")) << "a fade of 0 switches before the call returns";
    EXPECT_EQ(State().normalizedTime, 0.0f);
    EXPECT_FALSE(State().loop);
    driver.RunFrames(16);
    EXPECT_NEAR(State().normalizedTime, 2.0f, 1e-4f) << "a clip that does not loop counts on past its end";

    animator->SetBool("running", true);  // else the run goes straight back to idle
    animator->CrossFade("Stand", 0.0f);
    animator->CrossFade("Running", 0.5f);  // half of Stand's 1 s
    // The fade takes 0.5 s, five frames. After four the old state is still reported as current;
    // the fifth completes the fade with Running at 0.5 s, one full lap of its clip.
    driver.RunFrames(4);
    EXPECT_TRUE(In("Stand"));
    EXPECT_TRUE(animator->IsInTransition(0));
    driver.RunFrame();
    EXPECT_TRUE(In("Running"));
    EXPECT_NEAR(State().normalizedTime, 1.0f, 1e-4f) << "the new state played through the fade";

    {
        Orvane::Tests::LogCapture log;
        // An unknown name is reported and otherwise ignored, leaving Running in place.
        animator->CrossFade("Flying", 0.0f);
        EXPECT_EQ(log.Texts(LogLevel::Warning),
                  (std::vector<std::string>{"Animator of Body has no state Flying"}));
    }
    EXPECT_TRUE(In("Running"));

    animator->SetInteger("weaponType", 5);
    animator->SetTrigger("Hit");
    // No frame runs between setting the trigger and this call, so the trigger is still pending and
    // it is Rebind that has to clear it.
    animator->Rebind();
    EXPECT_TRUE(In("Idle"));
    EXPECT_EQ(State().normalizedTime, 0.0f);
    EXPECT_FALSE(animator->GetBool(Animator::StringToId("running")));
    EXPECT_EQ(animator->GetInteger(Animator::StringToId("weaponType")), 2) << "back to its declared value";
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToId("Hit")))
        << "a pooled body keeps no stale trigger";
}

TEST_F(AnimatorStateTest, AStateRunsAtItsSpeedTimesItsSpeedParameter) {
    animator->CrossFade("Hit 0", 0.0f);
    driver.RunFrame();
    EXPECT_NEAR(State().normalizedTime, 0.1f / 0.6f, 1e-5f) << "an undeclared multiplier counts as none";
    animator->AddParameter("SpeedMult", AnimatorParameterType::Float, 1.0f);
    // The state already playing picks up the factor with no new CrossFade: the next frame adds 0.2
    // s, taking it from 0.1 to 0.3.
    animator->SetFloat("SpeedMult", 2.0f);
    driver.RunFrame();
    EXPECT_NEAR(State().normalizedTime, 0.3f / 0.6f, 1e-5f);
    animator->SetFloat("SpeedMult", -1.0f);
    driver.RunFrame();
    EXPECT_NEAR(State().normalizedTime, 0.3f / 0.6f, 1e-5f) << "held, not run backwards";
}

TEST_F(AnimatorStateTest, SteadyAnimationFramesAllocateNothing) {
    std::vector<Animator*> bodies;
    for (int32_t i = 0; i < 50; ++i) {
        GameObject* unit = GameObject::Create("Unit");
        auto* unitAnimator = unit->AddComponent<Animator>();
        unitAnimator->AddParameter("running", AnimatorParameterType::Bool);
        unitAnimator->AddParameter("Hit", AnimatorParameterType::Trigger);
        unitAnimator->SetController(BodyController());
        // With events off, the counted frames cover states, fades and the IK pass, but not event
        // delivery.
        unitAnimator->SetFireEvents(false);
        auto* hands = unit->AddComponent<HandIK>();
        hands->SetHandles(&unit->transform(), &unit->transform());
        bodies.push_back(unitAnimator);
    }
    const auto play = [&bodies](Orvane::Engine::FrameDriver& frames, int32_t count) {
        for (int32_t frame = 0; frame < count; ++frame) {
            for (std::size_t i = 0; i < bodies.size(); ++i) {
                // Each unit flips every 7 frames and neighbours are opposite, so unit 0 runs in
                // frames 0 to 6 while unit 1 idles; switches therefore go on through the counted
                // frames.
                bodies[i]->SetBool("running", (frame / 7 + i) % 2 == 0);
                // The swings are spread out: unit 0 is triggered at frames 0 and 13, unit 1 at 12
                // and 25.
                if ((frame + static_cast<int32_t>(i)) % 13 == 0)
                    bodies[i]->SetTrigger("Hit");
            }
            frames.RunFrame();
        }
    };
    play(driver, 60);  // the pass's lists grow to their working size
    int64_t allocations = 0;
    {
        Orvane::Tests::AllocationScope scope;
        play(driver, 120);
        // The count is read before the scope closes and checked outside it, so the check itself is
        // not counted.
        allocations = scope.Count();
    }
    EXPECT_EQ(allocations, 0);
}

TEST_F(AnimatorStateTest, ClipEventsFireInOrderOncePerLapWhileEventsAreOn) {
    std::vector<std::string> lines;
    body->AddComponent<Journal>(lines);
    animator->SetBool("running", true);
    animator->CrossFade("Running", 0.0f);
    driver.RunFrames(10);  // two laps of the run
    // The same journal also notes an IK pass each frame, which would otherwise sit between the
    // footsteps.
    std::erase(lines, "IK0");
    EXPECT_EQ(lines, (std::vector<std::string>{"RunStep", "RunStep2", "RunStep", "RunStep2"}));

    lines.clear();
    driver.RunFrame(3.0f);  // six laps in one step
    std::erase(lines, "IK0");
    EXPECT_EQ(lines, (std::vector<std::string>{"RunStep", "RunStep2"}))
        << "a long step fires each event once";

    lines.clear();
    animator->SetFireEvents(false);
    driver.RunFrames(10);
    std::erase(lines, "IK0");
    EXPECT_TRUE(lines.empty());
    animator->SetFireEvents(true);
    driver.RunFrame();
    std::erase(lines, "IK0");
    EXPECT_TRUE(lines.empty()) << "what was passed while events were off is not fired late";

    // A clip that does not loop fires its events once, its first one at the start too.
    animator->CrossFade("Hit 0", 0.0f);
    lines.clear();
    // These 0.5 s pass the event at 0.2 s and stop short of the clip's end at 0.6 s, so no fade to
    // idle comes into it.
    driver.RunFrames(5);
    std::erase(lines, "IK0");
    EXPECT_EQ(lines, (std::vector<std::string>{"Hit"}));
}

TEST_F(AnimatorStateTest, TheIKPassRunsOncePerFrameAfterTheUpdatesAndOnlyForEnabledAnimators) {
    std::vector<std::string> lines;
    body->AddComponent<Journal>(lines);
    driver.RunFrames(3);
    EXPECT_EQ(lines, (std::vector<std::string>{"IK0", "IK0", "IK0"}));

    animator->SetEnabled(false);
    driver.RunFrames(2);
    EXPECT_EQ(lines.size(), 3u) << "a disabled animator takes no step and runs no pass";
    animator->SetEnabled(true);

    // The hand's ramp steps in the frame's updates, and the same frame's pass already pulls by it.
    auto* ik = body->AddComponent<HandIK>();
    Transform* grip = &GameObject::Create("Grip")->transform();
    ik->SetHandles(grip, grip);
    // The left weight ramps to full over 0.4 s, so one 0.1 s frame brings it to 0.25; the right
    // hand has no ramp and already stands at 1.
    ik->SetHandleWeightSmooth(Hand::Left, 0.4f);
    driver.RunFrame();
    EXPECT_NEAR(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
}

TEST_F(AnimatorStateTest, AnAnimatorWithoutAControllerKeepsItsParametersAndStillPullsItsHands) {
    std::vector<std::string> lines;
    GameObject* view = GameObject::Create("View");
    auto* bare = view->AddComponent<Animator>();
    view->AddComponent<Journal>(lines);
    driver.RunFrame();
    // With no controller there is no state, which the info reports as a name hash of 0.
    EXPECT_EQ(bare->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    EXPECT_FALSE(bare->IsInTransition(0));
    // The pass does not depend on a controller: the journal on the same object still gets layer 0
    // once for the frame.
    EXPECT_EQ(lines, (std::vector<std::string>{"IK0"}));
}

}  // namespace
