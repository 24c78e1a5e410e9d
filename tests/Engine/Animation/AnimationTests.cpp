/*
 * Checks clips, their events, the animator's parameters and the recorded animation sequence, each
 * by direct calls with no frame loop running. Curves given to a clip pose a target object and its
 * children when the clip is sampled at a time, and the clip's events reach a component on the
 * object passed to FireEvent. That component writes to a list owned by the test, while a log
 * capture collects the messages of failed calls, so results and complaints are compared
 * separately.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationSequence.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"

using namespace Orvane::Engine;
using Orvane::Tests::LogCapture;

namespace {

class AnimationTest : public Orvane::Tests::SceneTest {};

// Notes every event it takes as "function:argument"; throws for the function "Fail".
class EventJournal : public Component, public IAnimationEventReceiver {
public:
    explicit EventJournal(std::vector<std::string>& journal) : journal_(journal) {}
    // The return value tells the clip whether the function was known: false leads to a warning,
    // and an exception is caught by the clip and logged as an error, as the event test below
    // expects.
    bool OnAnimationEvent(std::string_view function, const AnimationEventArgument& argument) override {
        if (function == "Fail")
            throw std::runtime_error("receiver broke");
        if (function == "Unknown")
            return false;
        std::string text(function);
        switch (argument.kind) {
            case AnimationEventArgument::Kind::Object:
                text += ":object";
                break;
            case AnimationEventArgument::Kind::Text:
                text += ":" + std::string(argument.text);
                break;
            case AnimationEventArgument::Kind::Integer:
                text += ":" + std::to_string(argument.integer);
                break;
        }
        journal_.push_back(text);
        return true;
    }

private:
    // The list belongs to the test body, so no event may reach this component once that body has
    // returned.
    std::vector<std::string>& journal_;
};

}  // namespace

TEST_F(AnimationTest, ParametersAreSetAndReadByNameAndByTheSameId) {
    GameObject* hero = GameObject::Create("Hero");
    auto* animator = hero->AddComponent<Animator>();
    animator->AddParameter("Running", AnimatorParameterType::Bool);
    animator->AddParameter("WeaponType", AnimatorParameterType::Int, 2);
    animator->AddParameter("SpeedMult", AnimatorParameterType::Float, 1.5f);
    animator->AddParameter("Shot", AnimatorParameterType::Trigger);
    // A name can be declared once; a second declaration throws even when it asks for another type.
    EXPECT_THROW(animator->AddParameter("Shot", AnimatorParameterType::Bool), std::invalid_argument);

    // The second string is put together at run time, so equal ids show that the characters count
    // and not the address.
    EXPECT_EQ(Animator::StringToId("Running"), Animator::StringToId(std::string("Run") + "ning"));
    EXPECT_NE(Animator::StringToId("Running"), Animator::StringToId("running"));
    const int32_t weapon = Animator::StringToId("WeaponType");
    EXPECT_EQ(animator->GetInteger(weapon), 2);
    EXPECT_EQ(animator->GetFloat(Animator::StringToId("SpeedMult")), 1.5f);

    animator->SetBool("Running", true);
    animator->SetInteger(weapon, 4);
    animator->SetFloat("SpeedMult", 0.25f);
    EXPECT_TRUE(animator->GetBool(Animator::StringToId("Running")));
    EXPECT_EQ(animator->GetInteger(weapon), 4);
    EXPECT_EQ(animator->GetFloat(Animator::StringToId("SpeedMult")), 0.25f);
}

TEST_F(AnimationTest, ATriggerStaysSetUntilConsumedOrReset) {
    GameObject* hero = GameObject::Create("Hero");
    auto* animator = hero->AddComponent<Animator>();
    animator->AddParameter("Shot", AnimatorParameterType::Trigger);
    const int32_t shot = Animator::StringToId("Shot");

    animator->SetTrigger(shot);
    animator->SetTrigger("Shot");
    EXPECT_TRUE(animator->IsTriggerSet(shot));
    EXPECT_TRUE(animator->ConsumeTrigger(shot));  // two sets are one pending trigger
    EXPECT_FALSE(animator->ConsumeTrigger(shot));

    animator->SetTrigger(shot);
    animator->ResetTrigger("Shot");
    EXPECT_FALSE(animator->IsTriggerSet(shot));
    animator->ResetTrigger(shot);  // resetting a trigger that is not set is harmless
    EXPECT_FALSE(animator->ConsumeTrigger(shot));
}

TEST_F(AnimationTest, UndeclaredOrMistypedParametersChangeNothingAndWarn) {
    GameObject* hero = GameObject::Create("Hero");
    auto* animator = hero->AddComponent<Animator>();
    animator->AddParameter("Dead", AnimatorParameterType::Bool);
    LogCapture log;
    // Dead exists but is a bool, so the call names both types in its warning and leaves the value
    // false.
    animator->SetTrigger("Dead");
    animator->SetBool("Daed", true);
    animator->SetFloat(Animator::StringToId("Nothing"), 1.0f);
    EXPECT_FALSE(animator->GetBool(Animator::StringToId("Dead")));
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToId("Dead")));
    const std::vector<std::string> expected = {
        "Animator of Hero: parameter Dead is a bool, not a trigger",
        "Animator of Hero has no bool parameter Daed",
        "Animator of Hero has no float parameter with id " + std::to_string(Animator::StringToId("Nothing")),
    };
    // The whole list is compared, so the two reads above, one of them asking a bool for its
    // trigger, must add no warning of their own.
    EXPECT_EQ(log.Texts(LogLevel::Warning), expected);
}

TEST_F(AnimationTest, SamplingPosesTheTargetAndItsChildrenAtTheClipsTime) {
    GameObject* root = GameObject::Create("Badge");
    GameObject* icon = GameObject::Create("Icon", &root->transform());
    AnimationClip pop("Pop", 1.0f, false);
    pop.AddCurve("", AnimatedProperty::LocalScaleX, {{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, 1.0f}});
    pop.AddCurve("Icon", AnimatedProperty::LocalPositionY, {{0.0f, 10.0f}, {1.0f, 20.0f}});
    // Active does not blend: at 0.25, halfway between keys 0 and 1, the icon is still off, and it
    // comes on at the key at 0.5.
    pop.AddCurve("Icon", AnimatedProperty::Active, {{0.0f, 0.0f}, {0.5f, 1.0f}});
    // No such child exists, and sampling must pass over this curve and still apply the others.
    pop.AddCurve("Missing/Child", AnimatedProperty::LocalPositionX, {{0.0f, 5.0f}});

    // Between keys values run linearly: at 0.75 the scale is halfway from 2 to 1, so 1.5. Times
    // before 0 or past the end hold the first or last key, and the icon is moved even while
    // inactive.
    const struct {
        float time;
        float scale;
        float y;
        bool iconActive;
    } cases[] = {{-0.5f, 0.0f, 10.0f, false}, {0.25f, 1.0f, 12.5f, false}, {0.5f, 2.0f, 15.0f, true},
                 {0.75f, 1.5f, 17.5f, true},  {1.0f, 1.0f, 20.0f, true},   {3.0f, 1.0f, 20.0f, true}};
    for (const auto& c : cases) {
        pop.SampleAnimation(*root, c.time);
        EXPECT_FLOAT_EQ(root->transform().localScale().x, c.scale) << c.time;
        EXPECT_FLOAT_EQ(icon->transform().localPosition().y, c.y) << c.time;
        EXPECT_EQ(icon->activeSelf(), c.iconActive) << c.time;
    }
    EXPECT_THROW(pop.AddCurve("", AnimatedProperty::LocalScaleY, {{1.0f, 0.0f}, {0.0f, 1.0f}}),
                 std::invalid_argument);
    EXPECT_THROW(AnimationClip("Broken", -1.0f, false), std::invalid_argument);
}

TEST_F(AnimationTest, ALoopingClipWrapsAndEndsEachLapAtItsEndPose) {
    AnimationClip spin("Spin", 2.0f, true);
    AnimationClip once("Once", 2.0f, false);
    // A looping clip maps 2.5 to 0.5 and -0.5 to 1.5, but an exact multiple of the length, 4.0,
    // gives the end 2.0 and not the start. The clip that does not loop clamps to 0 and 2.
    const struct {
        float time;
        float looping;
        float held;
    } cases[] = {{0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, {2.0f, 2.0f, 2.0f},
                 {2.5f, 0.5f, 2.0f}, {4.0f, 2.0f, 2.0f}, {-0.5f, 1.5f, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(spin.WrapTime(c.time), c.looping) << c.time;
        EXPECT_FLOAT_EQ(once.WrapTime(c.time), c.held) << c.time;
    }
    GameObject* wheel = GameObject::Create("Wheel");
    spin.AddCurve("", AnimatedProperty::LocalPositionX, {{0.0f, 0.0f}, {2.0f, 8.0f}});
    // 5.0 wraps to 1.0 on a 2 s clip, halfway to the key value 8.
    spin.SampleAnimation(*wheel, 5.0f);
    EXPECT_FLOAT_EQ(wheel->transform().localPosition().x, 4.0f);
}

TEST_F(AnimationTest, EventsAreKeptByTimeAndFireWithTheirOneArgument) {
    GameObject* view = GameObject::Create("RewardView");
    GameObject* other = GameObject::Create("Other");
    std::vector<std::string> journal;
    view->AddComponent<EventJournal>(journal);

    AnimationClip clip("Reward", 1.0f, false);
    // The clip sorts by time and keeps insertion order on a tie, so Count stays ahead of Bind at
    // 0.2 and this first event ends up at index 4.
    clip.AddEvent({0.8f, "OnAnimatorEvent", {}, "Shown", 0});
    // With no object and an empty text, the integer is the argument passed on.
    clip.AddEvent({0.2f, "Count", {}, "", 7});
    clip.AddEvent({0.2f, "Bind", other, "ignored while the object lives", 0});
    clip.AddEvent({0.5f, "Fail", {}, "", 0});
    clip.AddEvent({0.6f, "Unknown", {}, "", 0});
    ASSERT_EQ(clip.events().size(), 5u);
    EXPECT_EQ(clip.events()[0].functionName, "Count");
    EXPECT_EQ(clip.events()[1].functionName, "Bind");
    EXPECT_EQ(clip.events()[4].functionName, "OnAnimatorEvent");

    LogCapture log;
    // The failing and the unknown event sit at indexes 2 and 3, so reaching index 4 shows that
    // neither stops the rest.
    for (std::size_t i = 0; i < clip.events().size(); ++i)
        clip.FireEvent(*view, i);
    EXPECT_EQ(journal, (std::vector<std::string>{"Count:7", "Bind:object", "OnAnimatorEvent:Shown"}));
    EXPECT_EQ(
        log.Texts(LogLevel::Error),
        std::vector<std::string>{"Animation event Fail of clip Reward on RewardView failed: receiver broke"});
    EXPECT_EQ(
        log.Texts(LogLevel::Warning),
        std::vector<std::string>{"Animation event Unknown of clip Reward has no receiver on RewardView"});

    DestroyImmediate(other);
    journal.clear();
    clip.FireEvent(*view, 1);  // a dead object argument falls back to the text
    EXPECT_EQ(journal, std::vector<std::string>{"Bind:ignored while the object lives"});
}

TEST_F(AnimationTest, ASequenceRecordsItsPlaysAndRewindsThroughAHandle) {
    GameObject* popup = GameObject::Create("PopUp");
    // A handle is used instead of a raw pointer because the last check asks it after the popup is
    // destroyed, when it must read as empty.
    Handle<AnimationSequence> sequence = popup->AddComponent<AnimationSequence>();
    sequence->Play();
    EXPECT_TRUE(sequence->isPlaying());
    sequence->Rewind();
    sequence->Play();
    EXPECT_EQ(sequence->playCount(), 2);
    EXPECT_EQ(sequence->rewindCount(), 1);
    const std::vector<AnimationSequence::Call> expected = {
        AnimationSequence::Call::Play, AnimationSequence::Call::Rewind, AnimationSequence::Call::Play};
    EXPECT_EQ(std::vector<AnimationSequence::Call>(sequence->calls().begin(), sequence->calls().end()),
              expected);
    sequence->Rewind();
    EXPECT_FALSE(sequence->isPlaying());
    DestroyImmediate(popup);
    EXPECT_FALSE(sequence);
}
