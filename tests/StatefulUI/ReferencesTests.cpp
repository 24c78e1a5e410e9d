/*
 * Exercises the references through which a view reaches its controls, checking when a call is
 * passed on, ignored or refused. The builder creates each control and enters a reference to it in
 * the view's list, and the tests then act on the reference and look at the control. Sequence and
 * animator calls depend on the object being active, while dropdowns, inputs and texts depend on a
 * flag that selects the rich or the legacy control.
 */
#include "StatefulUI/References.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "StatefulUI/ViewBuilder.h"
#include "Support/SceneFixture.h"

namespace Orvane::StatefulUI {
namespace {

using Engine::AnimationSequence;
using Engine::GameObject;

class ReferencesTest : public Tests::SceneTest {
protected:
    // Must stay declared before the builder, whose initialiser uses it; members are initialised in
    // the order of their declaration.
    GameObject* root = GameObject::Create("Window");
    ViewBuilder build{*root};
};

TEST_F(ReferencesTest, SequencesAndAnimatorsActOnlyWhileTheirObjectIsActive) {
    AnimationSequence& sequence = build.Sequence(SequenceRole::PopUpOpen, "Open");
    Engine::Animator& animator = build.Animator(AnimatorRole::Unknown, "Body");
    animator.AddParameter("Open", Engine::AnimatorParameterType::Trigger);
    animator.AddParameter("Shown", Engine::AnimatorParameterType::Bool);
    SequenceReference& open = build.view().Sequencers[0];
    AnimatorReference& body = build.view().Animators[0];

    sequence.gameObject().SetActive(false);
    animator.gameObject().SetActive(false);
    // Calls on an inactive object are dropped without an error and are not kept for later.
    open.Play();
    open.Rewind();
    body.SetTrigger("Open");
    body.SetBool(Engine::Animator::StringToId("Shown"), true);
    EXPECT_TRUE(sequence.calls().empty());
    EXPECT_FALSE(animator.IsTriggerSet(Engine::Animator::StringToId("Open")));
    EXPECT_FALSE(animator.GetBool(Engine::Animator::StringToId("Shown")));

    sequence.gameObject().SetActive(true);
    animator.gameObject().SetActive(true);
    open.Play();
    open.Rewind();
    body.SetTrigger(Engine::Animator::StringToId("Open"));
    body.SetBool(Engine::Animator::StringToId("Shown"), true);
    // Exactly one Play and one Rewind are recorded, so the calls made while the object was
    // inactive were not replayed when it became active.
    EXPECT_EQ(std::vector<AnimationSequence::Call>(sequence.calls().begin(), sequence.calls().end()),
              (std::vector<AnimationSequence::Call>{AnimationSequence::Call::Play,
                                                    AnimationSequence::Call::Rewind}));
    EXPECT_TRUE(animator.IsTriggerSet(Engine::Animator::StringToId("Open")));
    EXPECT_TRUE(animator.GetBool(Engine::Animator::StringToId("Shown")));

    // A control destroyed on its own leaves the reference unset, not dangling.
    Engine::DestroyImmediate(&sequence.gameObject());
    // Playing through a reference whose control is destroyed does nothing and must not touch the
    // old object.
    open.Play();
    EXPECT_FALSE(open.sequencer.IsAlive());
}

TEST_F(ReferencesTest, DropdownsAndInputsUseTheControlTheirFlagSelects) {
    Engine::RichDropdown& rich = build.Dropdown(DropdownRole::Language, "Language");
    rich.AddOptions({"English", "Deutsch", "Français"});
    DropdownReference& language = build.view().Dropdowns[0];
    std::vector<int32_t> notified;
    rich.onValueChanged.AddListener([&](int32_t index) { notified.push_back(index); });
    // Index 2 is the last of the three options. The listener must hear it exactly once.
    language.SetValue(2);
    EXPECT_EQ(language.Value(), 2);
    EXPECT_EQ(notified, std::vector<int32_t>{2}) << "set through the control's own notifying setter";
    language.SetActive(false);
    EXPECT_FALSE(rich.gameObject().activeSelf());

    // The legacy control selected but never set is invalid view data: a clear error.
    language.IsRich = false;
    EXPECT_THROW(language.Value(), std::logic_error);
    // The rich dropdown is still set, so the reference does not count as empty even though reading
    // its value throws. IsEmpty cannot tell whether the selected control is usable.
    EXPECT_FALSE(language.IsEmpty());
    EXPECT_TRUE(DropdownReference().IsEmpty());

    Engine::RichInputField& field = build.TextInput(TextInputRole::Opinion, "Opinion");
    TextInputReference& opinion = build.view().TextsInputs[0];
    opinion.SetText("Great game");
    EXPECT_EQ(field.text(), "Great game");
    EXPECT_EQ(opinion.Text(), "Great game");
    // Switching the flag refuses the write instead of sending it to the rich field that is still
    // set.
    opinion.IsRich = false;
    EXPECT_THROW(opinion.SetText("lost"), std::logic_error);
    EXPECT_TRUE(TextInputReference().IsEmpty());
}

TEST_F(ReferencesTest, ATextReadsTheLabelItsFlagSelectsAndFallsBackToTheOther) {
    GameObject* plainObject = GameObject::Create("Plain", &root->transform());
    Engine::Text* plain = plainObject->AddComponent<Engine::Text>();
    plain->SetText("plain");
    // Built by hand without any label, so reading gives a placeholder where writing has nothing to
    // write to.
    TextReference text;
    EXPECT_EQ(text.Value(), "[empty]");
    EXPECT_TRUE(text.IsEmpty());
    text.IsRichText = true;
    text.Text = plain;
    EXPECT_EQ(text.Value(), "plain") << "rich-text selected, but only the legacy label is set";
    // Reading falls back to the other label but writing does not: with the flag on the unset rich
    // label, SetText throws and the legacy label keeps "plain".
    EXPECT_THROW(text.SetText("x"), std::logic_error);
    text.IsRichText = false;
    text.SetText("written");
    EXPECT_EQ(plain->text(), "written");
    text.SetActive(false);
    EXPECT_FALSE(plainObject->activeSelf());
}

}  // namespace
}  // namespace Orvane::StatefulUI
