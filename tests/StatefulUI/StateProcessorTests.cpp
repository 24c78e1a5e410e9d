#include "StatefulUI/StateProcessor.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Random.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Font.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StateGraph.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "Support/AllocationCounter.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"

namespace Orvane::StatefulUI {
namespace {

using Engine::AnimatedProperty;
using Engine::AnimationClip;
using Engine::GameObject;
using Kind = StateDescriptionTargetType;

// Takes clip events: records "name:argument" and throws for the event named "Fail".
class EventJournal final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    std::vector<std::string> calls;
    bool OnAnimationEvent(std::string_view function,
                          const Engine::AnimationEventArgument& argument) override {
        if (function == "Fail")
            throw std::runtime_error("receiver broke");
        calls.push_back(std::string(function) + ":" + std::string(argument.text));
        return true;
    }
};

class StateProcessorTest : public Tests::SceneTest {
public:
    void SetUp() override {
        Engine::Time::Mutable().realtimeSinceStartup = 100.0;
        // Real time drives the clips: they play through a pause.
        Engine::Time::SetTimeScale(0.0f);
        window = GameObject::Create("Window");
        ViewBuilder build(*window);
        view = &build.view();
        target = &build.Panel("Panel");
        journal = target->AddComponent<EventJournal>();
        slide.AddCurve("", AnimatedProperty::LocalPositionX, {{0.0f, 0.0f}, {1.0f, 10.0f}});
        spin.AddCurve("", AnimatedProperty::LocalPositionY, {{0.0f, 0.0f}, {0.5f, 4.0f}});
    }

    // A state of the view with the role and parents; references stay valid until the next one is added.
    StateReference& AddState(int32_t role, std::initializer_list<int32_t> parents = {}) {
        StateReference& state = view->States.emplace_back();
        state.Role = role;
        state.NodeData.ParentRoles = parents;
        return state;
    }
    StateReference& StateOf(int32_t role) {
        for (StateReference& state : view->States)
            if (state.Role == role)
                return state;
        throw std::logic_error("no state");
    }
    StateDescription& AddClip(StateReference& state, const AnimationClip& clip, AnimationImpactType impact,
                              bool randomised = false) {
        StateDescription& d = state.Add(Kind::Animation);
        d.AnimationClip = &clip;
        d.AnimationTarget = target;
        d.AnimationImpactType = impact;
        d.IsStartTimeRandomized = randomised;
        return d;
    }
    void Advance(double seconds) { Engine::Time::Mutable().realtimeSinceStartup += seconds; }
    StateProcessor& processor() { return *view->stateProcessor(); }
    float X() const { return target->transform().localPosition().x; }

    GameObject* window = nullptr;
    StatefulComponent* view = nullptr;
    GameObject* target = nullptr;
    EventJournal* journal = nullptr;
    AnimationClip slide{"Slide", 1.0f, false};
    AnimationClip spin{"Spin", 0.5f, true};
};

TEST_F(StateProcessorTest, AppliesEachAncestorOnceFarthestFirstWhateverTheGraph) {
    enum : int32_t { A = 1, B, C, D, S, Missing = 90 };
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, std::vector<int32_t>>> graph;  // role, parent roles
        int32_t applied;
        std::vector<int32_t> order;
    };
    const std::vector<Case> cases = {
        {"parent link 0", {{S, {0}}}, S, {S}},
        {"parent the view lacks", {{S, {Missing}}}, S, {S}},
        {"cycle", {{A, {B}}, {B, {A}}}, A, {B, A}},
        {"diamond", {{S, {A, B}}, {A, {C}}, {B, {C}}, {C, {}}}, S, {C, B, A, S}},
        {"two lines", {{S, {A, B}}, {A, {C}}, {B, {D}}, {C, {}}, {D, {}}}, S, {D, C, B, A, S}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = GameObject::Create(c.name);
        ViewBuilder outer(*root);
        StatefulComponent& inner = outer.Inner(InnerComponentRole::Upgrade, "Inner");
        // Every state puts the nested view into the state of its own role, so the nested view's history
        // is the order of application. The nested states have a parent of their own: each nested apply
        // searches again with the shared scratch list.
        constexpr int32_t innerBase = 50;
        for (int32_t role : {A, B, C, D, S}) {
            StateReference& nested = inner.States.emplace_back();
            nested.Role = role;
            nested.Parents(innerBase);
        }
        inner.States.emplace_back().Role = innerBase;
        for (const auto& [role, parents] : c.graph) {
            StateReference& state = outer.view().States.emplace_back();
            state.Role = role;
            state.NodeData.ParentRoles = parents;
            StateDescription& d = state.Add(Kind::State);
            d.InnerStatefulComponent = &inner;
            d.StateRole = role;
        }
        inner.StateHistory.clear();
        outer.view().SetState(c.applied);
        EXPECT_EQ(inner.StateHistory, c.order);
    }
}

TEST_F(StateProcessorTest, OlderViewDataWithOneParentJoinsTheParentListOnce) {
    NodeData node;
    node.HasParent = true;
    node.ParentRole = 7;
    node.OnAfterDeserialize();
    node.OnAfterDeserialize();
    EXPECT_EQ(node.ParentRoles, std::vector<int32_t>{7});
    NodeData without;
    without.ParentRole = 7;
    without.OnAfterDeserialize();
    EXPECT_TRUE(without.ParentRoles.empty());
}

TEST_F(StateProcessorTest, ChildrenAreFoundNearestFirst) {
    AddState(1);
    AddState(2, {1});
    AddState(3, {2});
    AddState(4, {1});
    std::vector<int32_t> roles;
    for (StateReference* child : NodesSearcher::Shared().GetChildren(StateOf(1), *view))
        roles.push_back(child->Role);
    EXPECT_EQ(roles, (std::vector<int32_t>{2, 4, 3}));
}

TEST_F(StateProcessorTest, ApplyGivesTheLongestNonLoopingClipOfTheStateAndItsAncestors) {
    AnimationClip shortClip("Short", 0.8f, false);
    AnimationClip longClip("Long", 1.2f, false);
    AddClip(AddState(1), longClip, AnimationImpactType::StartAnimation);
    AddClip(AddState(2, {1}), shortClip, AnimationImpactType::StartAnimation);
    AddClip(AddState(3), spin, AnimationImpactType::StartAnimation);
    AddClip(AddState(4), slide, AnimationImpactType::StopAnimation);
    EXPECT_FLOAT_EQ(view->SetState(2), 1.2f);
    EXPECT_FLOAT_EQ(view->SetState(3), 0.0f);
    EXPECT_FLOAT_EQ(view->SetState(4), 0.0f);
}

TEST_F(StateProcessorTest, ClipStartsShowAtOnceJoinAtTheNextFrameAndPlayInRealTime) {
    StateReference& state = AddState(1);
    AddClip(state, slide, AnimationImpactType::StartAnimation);
    Advance(0.0);
    target->transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    view->SetState(1);
    EXPECT_FLOAT_EQ(X(), 0.0f);  // the first pose at once
    EXPECT_TRUE(processor().animations().empty());
    EXPECT_TRUE(StateOf(1).isDirty());

    Frame();
    EXPECT_FALSE(StateOf(1).isDirty());
    ASSERT_EQ(processor().animations().size(), 1u);
    Advance(0.5);  // while the game's time scale is 0
    Frame();
    EXPECT_FLOAT_EQ(X(), 5.0f);
    Advance(0.6);
    Frame();
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_TRUE(processor().animations().empty());
}

TEST_F(StateProcessorTest, AnInactiveViewKeepsItsScheduleAndFreezesItsClipsUntilActiveAgain) {
    AddClip(AddState(1), slide, AnimationImpactType::StartAnimation);
    view->SetState(1);
    window->SetActive(false);
    Frame();
    EXPECT_TRUE(processor().animations().empty());
    EXPECT_TRUE(StateOf(1).isDirty());
    window->SetActive(true);
    Frame();
    EXPECT_EQ(processor().animations().size(), 1u);
}

TEST_F(StateProcessorTest, StartingAClipAgainEndsTheFirstAtItsEndPoseInTheFrameTheSecondJoins) {
    AddClip(AddState(1), slide, AnimationImpactType::StartAnimation);
    view->SetState(1);
    Frame();
    Advance(0.3);
    Frame();
    view->SetState(1);
    Frame();
    ASSERT_EQ(processor().animations().size(), 1u);
    EXPECT_FALSE(processor().animations()[0].IsFinished);
    // The first was sampled at its end, then the new one at its start over it.
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(StateProcessorTest, AStopLeavesTheEndPoseAndTheLaterOfAStopAndAStartInOneStateWins) {
    struct Case {
        const char* name;
        std::vector<AnimationImpactType> effects;
        size_t running;
    };
    using enum AnimationImpactType;
    const std::vector<Case> cases = {
        {"stop", {StopAnimation}, 0},
        {"stop then start", {StopAnimation, StartAnimation}, 1},
        {"start then stop", {StartAnimation, StopAnimation}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->States.clear();
        AddClip(AddState(1), spin, StartAnimation);
        StateReference& second = AddState(2);
        for (AnimationImpactType impact : c.effects)
            AddClip(second, spin, impact);
        view->SetState(1);
        Frame();
        Advance(0.2);
        Frame();
        view->SetState(2);
        // Nothing changes before the next frame update.
        ASSERT_EQ(processor().animations().size(), 1u);
        EXPECT_FALSE(processor().animations()[0].IsFinished);
        Frame();
        EXPECT_EQ(processor().animations().size(), c.running);
        if (c.running == 0) {
            EXPECT_FLOAT_EQ(target->transform().localPosition().y, 4.0f);
        }
        // Clears the running clip for the next case.
        view->States.clear();
        AddClip(AddState(3), spin, StopAnimation);
        view->SetState(3);
        Frame();
    }
}

TEST_F(StateProcessorTest, ClipEventsFireOnePerFrameInTimeOrderAndAReceiverErrorIsLogged) {
    AnimationClip clip("Events", 1.0f, false);
    clip.AddEvent({.time = 0.2f, .functionName = "Ping", .stringParameter = "a"});
    clip.AddEvent({.time = 0.2f, .functionName = "Ping", .stringParameter = "b"});
    clip.AddEvent({.time = 0.3f, .functionName = "Fail"});
    clip.AddEvent({.time = 0.4f, .functionName = "Ping", .stringParameter = "c"});
    AddClip(AddState(1), clip, AnimationImpactType::StartAnimation);
    Tests::LogCapture log;
    view->SetState(1);
    Frame();
    EXPECT_TRUE(journal->calls.empty());
    Advance(0.5);
    Frame();
    EXPECT_EQ(journal->calls, std::vector<std::string>{"Ping:a"});
    Frame();
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"Ping:a", "Ping:b"}));
    Frame();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    Frame();
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"Ping:a", "Ping:b", "Ping:c"}));
}

TEST_F(StateProcessorTest, ARandomisedStartWaitsUpToOneLengthAndFiresNoEventBeforeItsTime) {
    Engine::Random::InitState(7);
    AnimationClip clip("Events", 1.0f, false);
    clip.AddEvent({.time = 0.0f, .functionName = "Ping", .stringParameter = "start"});
    AddClip(AddState(1), clip, AnimationImpactType::StartAnimation, true);
    view->SetState(1);
    Frame();
    ASSERT_EQ(processor().animations().size(), 1u);
    const float delay = processor().animations()[0].StartTime - 100.0f;
    ASSERT_GT(delay, 0.0f);
    ASSERT_LE(delay, 1.0f);
    Advance(delay * 0.5);
    Frame();
    EXPECT_TRUE(journal->calls.empty());
    Advance(delay * 0.5 + 0.01);
    Frame();
    EXPECT_EQ(journal->calls, std::vector<std::string>{"Ping:start"});
}

TEST_F(StateProcessorTest, ALoopingClipRestartsAndRunsUntilStopped) {
    AddClip(AddState(1), spin, AnimationImpactType::StartAnimation);
    view->SetState(1);
    Frame();
    for (int i = 0; i < 5; ++i) {
        Advance(0.3);
        Frame();
    }
    ASSERT_EQ(processor().animations().size(), 1u);
    EXPECT_GT(processor().animations()[0].StartTime, 100.0f);
}

// One view with a control of every kind, for the effects table.
class StateEffectsTest : public StateProcessorTest {
public:
    void SetUp() override {
        StateProcessorTest::SetUp();
        // Every key gives its default, whatever provider the game's registration brings.
        LocalizationUtils::UseProvider(std::make_unique<EmptyLocalizationProvider>());
        ViewBuilder build(*view);
        object = &build.Panel("Object");
        animator = &build.Animator(AnimatorRole::Unknown, "Animator");
        animator->AddParameter("open", Engine::AnimatorParameterType::Bool);
        animator->AddParameter("shut", Engine::AnimatorParameterType::Bool, 1.0f);
        animator->AddParameter("pop", Engine::AnimatorParameterType::Trigger);
        animator->AddParameter("count", Engine::AnimatorParameterType::Int);
        animator->AddParameter("speed", Engine::AnimatorParameterType::Float);
        image = &build.Image(ImageRole::Icon, "Image", "UI/Old");
        shared.AddFloat("_Glow", 0.0f);
        shared.AddColor("_Tint", {0, 0, 0, 1});
        image->material = &shared;
        label = &build.Text(TextRole::Title, "Label");
        rect = build.Panel("Rect").GetComponent<Engine::RectTransform>();
        button = &build.Button(ButtonRole::Close, "Button");
        group = build.Panel("Group").AddComponent<Engine::CanvasGroup>();
        column = build.Panel("Column").AddComponent<Engine::VerticalLayoutGroup>();
        element = build.Panel("Element").AddComponent<Engine::LayoutElement>();
        input = &build.TextInput(TextInputRole::Unknown, "Input");
        inner = &build.Inner(InnerComponentRole::Upgrade, "Inner");
        inner->States.emplace_back().Role = 5;
        AddState(1);
    }

    GameObject* object = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Material shared{"Glow"};
    Engine::Image* image = nullptr;
    Engine::RichText* label = nullptr;
    Engine::RectTransform* rect = nullptr;
    Engine::Button* button = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::VerticalLayoutGroup* column = nullptr;
    Engine::LayoutElement* element = nullptr;
    Engine::RichInputField* input = nullptr;
    StatefulComponent* inner = nullptr;
};

TEST_F(StateEffectsTest, EachEffectKindChangesItsControl) {
    using T = StateEffectsTest;
    using Vector2 = Engine::Vector2;
    Engine::Sprite lock{.path = "UI/Icons/Lock", .name = "Lock"};
    Engine::Material plain("Plain");
    struct Case {
        const char* name;
        std::function<void(T&, StateDescription&)> set;
        std::function<void(T&)> check;
    };
    const std::vector<Case> cases = {
        {"object off",
         [](T& t, StateDescription& d) { d.Type = Kind::SceneObject, d.SceneObject = t.object; },
         [](T& t) { EXPECT_FALSE(t.object->activeSelf()); }},
        {"bool true",
         [](T& t, StateDescription& d) {
             d.Type = Kind::Animator, d.Animator = t.animator, d.AnimParamSetBoolTrue = "open";
         },
         [](T& t) { EXPECT_TRUE(t.animator->GetBool(Engine::Animator::StringToId("open"))); }},
        {"bool false",
         [](T& t, StateDescription& d) {
             d.Type = Kind::Animator, d.Animator = t.animator,
             d.AnimImpact = AnimatorImpactType::SetBoolFalse;
             d.AnimParamSetBoolFalse = "shut";
         },
         [](T& t) { EXPECT_FALSE(t.animator->GetBool(Engine::Animator::StringToId("shut"))); }},
        {"trigger",
         [](T& t, StateDescription& d) {
             d.Type = Kind::Animator, d.Animator = t.animator, d.AnimImpact = AnimatorImpactType::SetTrigger;
             d.AnimParamSetTrigger = "pop";
         },
         [](T& t) { EXPECT_TRUE(t.animator->IsTriggerSet(Engine::Animator::StringToId("pop"))); }},
        {"reset trigger",
         [](T& t, StateDescription& d) {
             t.animator->SetTrigger("pop");
             d.Type = Kind::Animator, d.Animator = t.animator,
             d.AnimImpact = AnimatorImpactType::ResetTrigger;
             d.AnimParamResetTrigger = "pop";
         },
         [](T& t) { EXPECT_FALSE(t.animator->IsTriggerSet(Engine::Animator::StringToId("pop"))); }},
        {"integer",
         [](T& t, StateDescription& d) {
             d.Type = Kind::Animator, d.Animator = t.animator, d.AnimImpact = AnimatorImpactType::SetInteger;
             d.AnimParamSetInteger = "count", d.AnimParamSetIntegerValue = 3;
         },
         [](T& t) { EXPECT_EQ(t.animator->GetInteger(Engine::Animator::StringToId("count")), 3); }},
        {"float from a whole number",
         [](T& t, StateDescription& d) {
             d.Type = Kind::Animator, d.Animator = t.animator, d.AnimImpact = AnimatorImpactType::SetFloat;
             d.AnimParamSetFloat = "speed", d.AnimParamSetFloatValue = 2;
         },
         [](T& t) { EXPECT_EQ(t.animator->GetFloat(Engine::Animator::StringToId("speed")), 2.0f); }},
        {"image off", [](T& t, StateDescription& d) { d.Type = Kind::Image, d.Image = t.image; },
         [](T& t) { EXPECT_FALSE(t.image->enabled()); }},
        {"sprite",
         [&lock](T& t, StateDescription& d) {
             d.Type = Kind::Image, d.Image = t.image, d.ImageImpact = ImageImpactType::SetSprite;
             d.ImageSetSprite = &lock;
         },
         [](T& t) { EXPECT_EQ(t.image->sprite, "UI/Icons/Lock"); }},
        {"no sprite",
         [](T& t, StateDescription& d) {
             d.Type = Kind::Image, d.Image = t.image, d.ImageImpact = ImageImpactType::SetSprite;
         },
         [](T& t) { EXPECT_EQ(t.image->sprite, ""); }},
        {"image colour",
         [](T& t, StateDescription& d) {
             d.Type = Kind::Image, d.Image = t.image, d.ImageImpact = ImageImpactType::SetColor;
             d.ImageSetColor = {1, 0, 0, 1};
         },
         [](T& t) { EXPECT_EQ(t.image->color, Engine::Color(1, 0, 0, 1)); }},
        {"material float on a copy",
         [](T& t, StateDescription& d) {
             d.Type = Kind::Image, d.Image = t.image, d.ImageImpact = ImageImpactType::SetMaterialFloatValue;
             d.ImageSetMaterialFloatParam = "_Glow", d.ImageSetMaterialFloatValue = 0.5f;
         },
         [](T& t) {
             EXPECT_EQ(t.image->material->name(), "Glow(Clone)");
             EXPECT_EQ(t.image->material->GetFloat("_Glow"), 0.5f);
             EXPECT_EQ(t.shared.GetFloat("_Glow"), 0.0f);
         }},
        {"material colour on a copy",
         [](T& t, StateDescription& d) {
             d.Type = Kind::Image, d.Image = t.image, d.ImageImpact = ImageImpactType::SetMaterialColorValue;
             d.ImageSetMaterialFloatParam = "_Tint", d.ImageSetColor = {0, 1, 0, 1};
         },
         [](T& t) {
             EXPECT_EQ(t.image->material->GetColor("_Tint"), Engine::Color(0, 1, 0, 1));
             EXPECT_EQ(t.shared.GetColor("_Tint"), Engine::Color(0, 0, 0, 1));
         }},
        {"material without the property",
         [](T& t, StateDescription& d) {
             d.Type = Kind::Image, d.Image = t.image, d.ImageImpact = ImageImpactType::SetMaterialFloatValue;
             d.ImageSetMaterialFloatParam = "_Missing";
         },
         [](T& t) { EXPECT_EQ(t.image->material, &t.shared); }},
        {"label colour",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RichText, d.RichText = t.label, d.RichTextColor = {0, 0, 1, 1};
         },
         [](T& t) { EXPECT_EQ(t.label->color, Engine::Color(0, 0, 1, 1)); }},
        {"phrase",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RichText, d.RichText = t.label, d.RichTextImpact = RichTextImpactType::SetPhrase;
             d.RichTextPhraseCode = "NO_SUCH_KEY";
         },
         [](T& t) { EXPECT_EQ(t.label->text(), "---"); }},
        {"font size",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RichText, d.RichText = t.label,
             d.RichTextImpact = RichTextImpactType::SetFontSize;
             d.RichTextFontSize = 20;
         },
         [](T& t) { EXPECT_EQ(t.label->fontSize(), 20.0f); }},
        {"alignment",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RichText, d.RichText = t.label,
             d.RichTextImpact = RichTextImpactType::SetHorizontalAlignment;
             d.RichTextTextHorizontalAlignment = Engine::HorizontalAlignment::Right;
         },
         [](T& t) { EXPECT_EQ(t.label->horizontalAlignment, Engine::HorizontalAlignment::Right); }},
        {"font",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RichText, d.RichText = t.label, d.RichTextImpact = RichTextImpactType::SetFont;
             d.RichTextFont = &Engine::FontSettings::Current().DefaultFont();
         },
         [](T& t) { EXPECT_EQ(t.label->font(), &Engine::FontSettings::Current().DefaultFont()); }},
        {"max font size",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RichText, d.RichText = t.label,
             d.RichTextImpact = RichTextImpactType::SetMaxFontSize;
             d.RichTextMaxFontSize = 50;
         },
         [](T& t) { EXPECT_EQ(t.label->fontSizeMax(), 50.0f); }},
        {"font material",
         [&plain](T& t, StateDescription& d) {
             d.Type = Kind::RichText, d.RichText = t.label,
             d.RichTextImpact = RichTextImpactType::SetMaterial;
             d.fontMaterial = &plain;
         },
         [&plain](T& t) { EXPECT_EQ(t.label->fontSharedMaterial(), &plain); }},
        {"position",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RectLayout, d.RectLayout = t.rect,
             d.RectLayoutImpactType = RectLayoutImpactType::SetPosition;
             d.RectLayoutPosition = {3, 4};
         },
         [](T& t) { EXPECT_EQ(t.rect->anchoredPosition(), Vector2(3, 4)); }},
        {"size",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RectLayout, d.RectLayout = t.rect,
             d.RectLayoutImpactType = RectLayoutImpactType::SetSize;
             d.RectLayoutSize = {30, 40};
         },
         [](T& t) { EXPECT_EQ(t.rect->sizeDelta(), Vector2(30, 40)); }},
        {"rotation",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RectLayout, d.RectLayout = t.rect,
             d.RectLayoutImpactType = RectLayoutImpactType::SetRotation;
             d.RectLayoutRotation = {0, 0, 90};
         },
         [](T& t) { EXPECT_NEAR(t.rect->transform().eulerAngles().z, 90.0f, 1e-3f); }},
        {"scale",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RectLayout, d.RectLayout = t.rect,
             d.RectLayoutImpactType = RectLayoutImpactType::SetScale;
             d.RectLayoutScale = {2, 2, 1};
         },
         [](T& t) { EXPECT_EQ(t.rect->transform().localScale(), Engine::Vector3(2, 2, 1)); }},
        {"width keeps height",
         [](T& t, StateDescription& d) {
             t.rect->SetSizeDelta({1, 2});
             d.Type = Kind::RectLayout, d.RectLayout = t.rect,
             d.RectLayoutImpactType = RectLayoutImpactType::SetWidth;
             d.RectLayoutWidth = 9;
         },
         [](T& t) { EXPECT_EQ(t.rect->sizeDelta(), Vector2(9, 2)); }},
        {"height keeps width",
         [](T& t, StateDescription& d) {
             t.rect->SetSizeDelta({1, 2});
             d.Type = Kind::RectLayout, d.RectLayout = t.rect,
             d.RectLayoutImpactType = RectLayoutImpactType::SetHeight;
             d.RectLayoutHeight = 9;
         },
         [](T& t) { EXPECT_EQ(t.rect->sizeDelta(), Vector2(1, 9)); }},
        {"top and right inwards",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RectLayout, d.RectLayout = t.rect,
             d.RectLayoutImpactType = RectLayoutImpactType::SetTop;
             d.RectLayoutTop = 5;
             StateDescription& right = t.StateOf(1).Description.emplace_back();
             right.Type = Kind::RectLayout, right.RectLayout = t.rect;
             right.RectLayoutImpactType = RectLayoutImpactType::SetRight, right.RectLayoutRight = 6;
         },
         [](T& t) { EXPECT_EQ(t.rect->offsetMax(), Vector2(-6, -5)); }},
        {"bottom and left",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RectLayout, d.RectLayout = t.rect,
             d.RectLayoutImpactType = RectLayoutImpactType::SetBottom;
             d.RectLayoutBottom = 7;
             StateDescription& left = t.StateOf(1).Description.emplace_back();
             left.Type = Kind::RectLayout, left.RectLayout = t.rect;
             left.RectLayoutImpactType = RectLayoutImpactType::SetLeft, left.RectLayoutLeft = 8;
         },
         [](T& t) { EXPECT_EQ(t.rect->offsetMin(), Vector2(8, 7)); }},
        {"anchors",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RectLayout, d.RectLayout = t.rect,
             d.RectLayoutImpactType = RectLayoutImpactType::SetAnchors;
             d.RectLayoutAnchorMin = {0.1f, 0.2f}, d.RectLayoutAnchorMax = {0.8f, 0.9f};
         },
         [](T& t) {
             EXPECT_EQ(t.rect->anchorMin(), Vector2(0.1f, 0.2f));
             EXPECT_EQ(t.rect->anchorMax(), Vector2(0.8f, 0.9f));
         }},
        {"pivot",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RectLayout, d.RectLayout = t.rect,
             d.RectLayoutImpactType = RectLayoutImpactType::SetPivot;
             d.RectLayoutPivot = {0, 1};
         },
         [](T& t) { EXPECT_EQ(t.rect->pivot(), Vector2(0, 1)); }},
        {"undefined rectangle impact",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RectLayout, d.RectLayout = t.rect, d.RectLayoutPosition = {3, 4};
         },
         [](T& t) { EXPECT_EQ(t.rect->anchoredPosition(), Vector2(0, 0)); }},
        {"rebuild layout",
         [](T& t, StateDescription& d) {
             d.Type = Kind::RectLayout,
             d.RectLayout = t.column->gameObject().GetComponent<Engine::RectTransform>();
             d.RectLayoutImpactType = RectLayoutImpactType::ForceRebuildLayout;
         },
         [](T& t) { EXPECT_FALSE(t.column->isDirty()); }},
        {"button", [](T& t, StateDescription& d) { d.Type = Kind::Button, d.Button = t.button; },
         [](T& t) { EXPECT_FALSE(t.button->interactable); }},
        {"alpha",
         [](T& t, StateDescription& d) {
             d.Type = Kind::FadeGroup, d.FadeGroup = t.group, d.FadeGroupAlpha = 0.25f;
         },
         [](T& t) { EXPECT_EQ(t.group->alpha, 0.25f); }},
        {"group interactable",
         [](T& t, StateDescription& d) {
             d.Type = Kind::FadeGroup, d.FadeGroup = t.group,
             d.FadeGroupImpactType = FadeGroupImpactType::SetInteractable;
             d.FadeGroupInteractable = false;
         },
         [](T& t) { EXPECT_FALSE(t.group->interactable); }},
        {"blocks raycasts",
         [](T& t, StateDescription& d) {
             d.Type = Kind::FadeGroup, d.FadeGroup = t.group,
             d.FadeGroupImpactType = FadeGroupImpactType::SetBlocksRaycasts;
             d.FadeGroupBlocksRaycasts = false;
         },
         [](T& t) { EXPECT_FALSE(t.group->blocksRaycasts); }},
        {"reverse arrangement",
         [](T& t, StateDescription& d) {
             d.Type = Kind::LayoutGroup, d.LayoutGroup = t.column, d.IsLayoutGroupReversed = true;
         },
         [](T& t) { EXPECT_TRUE(t.column->reverseArrangement()); }},
        {"bottom padding without a new layout pass",
         [](T& t, StateDescription& d) {
             t.column->ClearDirty();
             d.Type = Kind::LayoutGroup, d.LayoutGroup = t.column,
             d.LayoutGroupImpactType = LayoutGroupImpactType::BottomPadding;
             d.PaddingValue = 12;
         },
         [](T& t) {
             EXPECT_EQ(t.column->padding().bottom, 12);
             EXPECT_FALSE(t.column->isDirty());
         }},
        {"nested state",
         [](T& t, StateDescription& d) {
             d.Type = Kind::State, d.InnerStatefulComponent = t.inner, d.StateRole = 5;
         },
         [](T& t) { EXPECT_EQ(t.inner->StateHistory, std::vector<int32_t>{5}); }},
        {"layout element sizes",
         [](T& t, StateDescription& d) {
             using enum LayoutElementImpactType;
             d.Type = Kind::LayoutElement, d.LayoutElement = t.element, d.LayoutElementPreferredWidth = 1;
             const std::pair<LayoutElementImpactType, float StateDescription::*> more[] = {
                 {LayoutElementPreferredHeight, &StateDescription::LayoutElementPreferredHeight},
                 {LayoutElementMinWidth, &StateDescription::LayoutElementMinWidth},
                 {LayoutElementMinHeight, &StateDescription::LayoutElementMinHeight},
                 {LayoutElementFlexibleWidth, &StateDescription::LayoutElementFlexibleWidth},
                 {LayoutElementFlexibleHeight, &StateDescription::LayoutElementFlexibleHeight}};
             float value = 2;
             for (const auto& [impact, field] : more) {
                 StateDescription& e = t.StateOf(1).Description.emplace_back();
                 e.Type = Kind::LayoutElement, e.LayoutElement = t.element,
                 e.LayoutElementImpactType = impact;
                 e.*field = value++;
             }
         },
         [](T& t) {
             EXPECT_EQ(t.element->preferredWidth(), 1.0f);
             EXPECT_EQ(t.element->preferredHeight(), 2.0f);
             EXPECT_EQ(t.element->minWidth(), 3.0f);
             EXPECT_EQ(t.element->minHeight(), 4.0f);
             EXPECT_EQ(t.element->flexibleWidth(), 5.0f);
             EXPECT_EQ(t.element->flexibleHeight(), 6.0f);
         }},
        {"component off", [](T& t, StateDescription& d) { d.Type = Kind::Component, d.Component = t.group; },
         [](T& t) { EXPECT_FALSE(t.group->enabled()); }},
        {"graphic material",
         [&plain](T& t, StateDescription& d) {
             d.Type = Kind::Graphic, d.Graphic = t.label, d.GraphicMaterial = &plain;
         },
         [&plain](T& t) { EXPECT_EQ(t.label->material, &plain); }},
        {"input field",
         [](T& t, StateDescription& d) { d.Type = Kind::RichTextInputField, d.RichTextInputField = t.input; },
         [](T& t) { EXPECT_FALSE(t.input->interactable); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Room for the cases that add more effects to the state while filling the first.
        StateOf(1).Description.reserve(8);
        c.set(*this, StateOf(1).Description.emplace_back());
        view->SetState(1);
        c.check(*this);
    }
}

TEST_F(StateEffectsTest, TwoMaterialEffectsOnOneImageMakeOnePrivateCopy) {
    for (const char* property : {"_Glow", "_Tint"}) {
        StateDescription& d = StateOf(1).Add(Kind::Image);
        d.Image = image;
        d.ImageImpact = property[1] == 'G' ? ImageImpactType::SetMaterialFloatValue
                                           : ImageImpactType::SetMaterialColorValue;
        d.ImageSetMaterialFloatParam = property;
    }
    view->SetState(1);
    Engine::Material* copy = image->material;
    view->SetState(1);
    EXPECT_EQ(image->material, copy);
    EXPECT_EQ(copy->name(), "Glow(Clone)");
    EXPECT_EQ(StateOf(1).Description[0].ImageMaterialClone.material, copy);
    EXPECT_EQ(StateOf(1).Description[1].ImageMaterialClone.material, copy);
}

TEST_F(StateEffectsTest, EmptyEffectsAreSkippedAndAnUnknownKindThrows) {
    StateDescription& empty = StateOf(1).Add(Kind::Animation);
    empty.AnimationClip = &slide;  // no target
    EXPECT_NO_THROW(view->SetState(1));
    EXPECT_EQ(empty.ReadableDescription(), "empty");
    StateDescription unknown;
    unknown.Type = static_cast<Kind>(14);
    EXPECT_THROW(unknown.IsEmpty(), std::out_of_range);
}

TEST_F(StateEffectsTest, ReadableFormsNameTheTargetAndTheValues) {
    struct Case {
        std::function<void(StateEffectsTest&, StateDescription&)> set;
        std::string text;
    };
    const std::vector<Case> cases = {
        {[](auto& t, auto& d) {
             d.Type = Kind::SceneObject, d.SceneObject = t.object, d.SceneObjectIsActive = true;
         },
         "Object enable"},
        {[](auto& t, auto& d) {
             d.Type = Kind::Animator, d.Animator = t.animator, d.AnimImpact = AnimatorImpactType::SetInteger;
             d.AnimParamSetInteger = "count", d.AnimParamSetIntegerValue = 3;
         },
         "Animator set integer 'count' to 3"},
        {[](auto& t, auto& d) {
             d.Type = Kind::Image, d.Image = t.image, d.ImageImpact = ImageImpactType::SetColor;
             d.ImageSetColor = {1, 0.5f, 0, 1};
         },
         "Image set color #FF8000FF"},
        {[](auto& t, auto& d) {
             d.Type = Kind::Image, d.Image = t.image, d.ImageImpact = ImageImpactType::SetMaterialColorValue;
             d.ImageSetMaterialFloatParam = "_Tint", d.ImageSetColor = {0, 0, 1, 1};
         },
         "Image set material color _Tint to #0000FFFF"},
        {[](auto& t, auto& d) { d.Type = Kind::Button, d.Button = t.button, d.ButtonInteractable = true; },
         "Button set intaractible True"},
        {[](auto& t, auto& d) {
             d.Type = Kind::Animation, d.AnimationClip = &t.slide, d.AnimationTarget = t.target;
             d.AnimationImpactType = AnimationImpactType::StopAnimation;
         },
         "stop animation Slide on Panel"},
        {[](auto& t, auto& d) { d.Type = Kind::RectLayout, d.RectLayout = t.rect; }, "undefined"},
        {[](auto& t, auto& d) { d.Type = Kind::Graphic, d.Graphic = t.label; }, "Label set material null"},
    };
    for (const Case& c : cases) {
        StateDescription d;
        c.set(*this, d);
        EXPECT_EQ(d.ToString(), "Orvane::StatefulUI::StateDescription - " + c.text);
    }
}

TEST_F(StateEffectsTest, AssigningATargetFillsOnlyTheUnsetFieldsFromIt) {
    rect->SetSizeDelta({30, 40});
    rect->SetAnchoredPosition({3, 4});
    StateDescription d;
    d.RectLayout = rect;
    d.RectLayoutPosition = {1, 1};
    d.RectLayoutWidth = 5;
    d.OnRectLayoutChanged();
    EXPECT_EQ(d.RectLayoutSize, Engine::Vector2(30, 40));
    EXPECT_EQ(d.RectLayoutPosition, Engine::Vector2(1, 1));
    EXPECT_EQ(d.RectLayoutWidth, 5.0f);
    EXPECT_EQ(d.RectLayoutHeight, 40.0f);
    EXPECT_EQ(d.RectLayoutScale, Engine::Vector3(1, 1, 1));

    label->color = {0, 1, 0, 1};
    d.RichText = label;
    d.OnRichTextChanged();
    EXPECT_EQ(d.RichTextColor, Engine::Color(0, 1, 0, 1));
    element->SetPreferredWidth(70);
    d.LayoutElement = element;
    d.OnLayoutElementChanged();
    EXPECT_EQ(d.LayoutElementPreferredWidth, 70.0f);
    EXPECT_EQ(d.LayoutElementPreferredHeight, -1.0f);
}

TEST_F(StateEffectsTest, ApplyingAWarmStateAndIdleFramesAllocateNothing) {
    StateReference& parent = AddState(2);
    StateDescription& fade = parent.Add(Kind::FadeGroup);
    fade.FadeGroup = group;
    fade.FadeGroupAlpha = 0.5f;
    StateReference& state = StateOf(1);
    state.Parents(2, 3);
    StateDescription& show = state.Add(Kind::SceneObject);
    show.SceneObject = object;
    StateDescription& glow = state.Add(Kind::Image);
    glow.Image = image;
    glow.ImageImpact = ImageImpactType::SetMaterialFloatValue;
    glow.ImageSetMaterialFloatParam = "_Glow";
    StateDescription& nested = state.Add(Kind::State);
    nested.InnerStatefulComponent = inner;
    nested.StateRole = 5;
    StateDescription& flag = state.Add(Kind::Animator);
    flag.Animator = animator;
    flag.AnimParamSetBoolTrue = "open";
    AddClip(state, slide, AnimationImpactType::StartAnimation);
    StateReference& applied = StateOf(1);

    processor().Apply(applied);
    Frame();
    inner->StateHistory.reserve(16);
    {
        Tests::AllocationScope scope;
        processor().Apply(applied);
        EXPECT_EQ(scope.Count(), 0);
    }
    Advance(2.0);
    Frame();
    Frame();
    ASSERT_TRUE(processor().animations().empty());
    Tests::AllocationScope scope;
    for (int i = 0; i < 10; ++i)
        view->stateProcessor()->OnUpdate();
    EXPECT_EQ(scope.Count(), 0);
}

}  // namespace
}  // namespace Orvane::StatefulUI
