/*
 * Carries out a view's state changes and runs the clip animations they start. Apply handles the
 * state's ancestors and then the state itself, sends each non-empty description to the code for
 * its kind, and returns the longest clip time found. Animation effects are scheduled on their
 * state first; OnUpdate or HandleStateAnimations then passes this processor to the state's
 * HandleScheduledStates. Run and Stop maintain the animations_ list, and OnUpdate has to be called
 * repeatedly, since it samples the running clips and removes finished ones.
 */
#include "StatefulUI/StateProcessor.h"

#include <algorithm>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StateGraph.h"
#include "StatefulUI/StateReference.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/StatefulUiUtils.h"

namespace Orvane::StatefulUI {

namespace {

using Kind = StateDescriptionTargetType;

// Dereferences the target without a test, as the other Apply helpers do; ApplyState has already
// skipped descriptions that are empty. An impact number outside the enum matches no case and
// changes nothing.
void ApplyAnimator(const StateDescription& d) {
    Engine::Animator& animator = *d.Animator;
    switch (d.AnimImpact) {
        case AnimatorImpactType::SetBoolTrue:
            animator.SetBool(d.AnimParamSetBoolTrue, true);
            break;
        case AnimatorImpactType::SetBoolFalse:
            animator.SetBool(d.AnimParamSetBoolFalse, false);
            break;
        case AnimatorImpactType::SetTrigger:
            animator.SetTrigger(d.AnimParamSetTrigger);
            break;
        case AnimatorImpactType::ResetTrigger:
            animator.ResetTrigger(d.AnimParamResetTrigger);
            break;
        case AnimatorImpactType::SetInteger:
            animator.SetInteger(d.AnimParamSetInteger, d.AnimParamSetIntegerValue);
            break;
        case AnimatorImpactType::SetFloat:
            animator.SetFloat(d.AnimParamSetFloat, static_cast<float>(d.AnimParamSetFloatValue));
            break;
    }
}

// Takes the description as non-const, unlike the other helpers, because a material effect may
// store a clone in it.
void ApplyImage(StateDescription& d) {
    Engine::Image& image = *d.Image;
    switch (d.ImageImpact) {
        case ImageImpactType::SetEnabled:
            image.SetEnabled(d.ImageEnabled);
            break;
        case ImageImpactType::SetSprite:
            // The image refers to its sprite by path, so an effect without a sprite empties the
            // path instead of keeping the previous picture.
            if (d.ImageSetSprite != nullptr)
                image.sprite = d.ImageSetSprite->path;
            else
                image.sprite.clear();
            break;
        case ImageImpactType::SetColor:
            image.color = d.ImageSetColor;
            break;
        case ImageImpactType::SetMaterialFloatValue:
            // Both tests come before CloneMaterialOf, which dereferences the material. They also
            // mean that an image whose material lacks the property keeps its shared material and
            // no copy is made.
            if (image.material != nullptr && image.material->HasProperty(d.ImageSetMaterialFloatParam))
                d.CloneMaterialOf(image).SetFloat(d.ImageSetMaterialFloatParam, d.ImageSetMaterialFloatValue);
            break;
        case ImageImpactType::SetMaterialColorValue:
            if (image.material != nullptr && image.material->HasProperty(d.ImageSetMaterialFloatParam))
                d.CloneMaterialOf(image).SetColor(d.ImageSetMaterialFloatParam, d.ImageSetColor);
            break;
    }
}

void ApplyRichText(const StateDescription& d) {
    Engine::RichText& label = *d.RichText;
    switch (d.RichTextImpact) {
        case RichTextImpactType::SetColor:
            label.color = d.RichTextColor;
            break;
        case RichTextImpactType::SetPhrase:
            // The phrase is looked up each time the effect is applied; the description holds just
            // its code.
            label.SetText(LocalizationUtils::GetPhrase(d.RichTextPhraseCode));
            break;
        case RichTextImpactType::SetFontSize:
            label.SetFontSize(d.RichTextFontSize);
            break;
        case RichTextImpactType::SetHorizontalAlignment:
            label.horizontalAlignment = d.RichTextTextHorizontalAlignment;
            break;
        case RichTextImpactType::SetFont:
            label.SetFont(d.RichTextFont);
            break;
        case RichTextImpactType::SetMaxFontSize:
            label.SetFontSizeMax(d.RichTextMaxFontSize);
            break;
        case RichTextImpactType::SetMaterial:
            label.SetFontSharedMaterial(d.fontMaterial);
            break;
    }
}

void ApplyRectLayout(const StateDescription& d) {
    Engine::RectTransform& rect = *d.RectLayout;
    switch (d.RectLayoutImpactType) {
        case RectLayoutImpactType::Undefined:
            break;
        case RectLayoutImpactType::SetPosition:
            rect.SetAnchoredPosition(d.RectLayoutPosition);
            break;
        case RectLayoutImpactType::SetSize:
            rect.SetSizeDelta(d.RectLayoutSize);
            break;
        case RectLayoutImpactType::SetRotation:
            // The description keeps Euler angles in degrees, which must become a quaternion before
            // the transform can take them.
            rect.transform().SetRotation(Engine::QuaternionFromEuler(d.RectLayoutRotation));
            break;
        case RectLayoutImpactType::SetScale:
            rect.transform().SetLocalScale(d.RectLayoutScale);
            break;
        case RectLayoutImpactType::SetWidth:
            // Width and height share one size delta, so the other component is read back and
            // passed on. With a delta of (100, 40), a width of 250 gives (250, 40).
            rect.SetSizeDelta({d.RectLayoutWidth, rect.sizeDelta().y});
            break;
        case RectLayoutImpactType::SetHeight:
            rect.SetSizeDelta({rect.sizeDelta().x, d.RectLayoutHeight});
            break;
        case RectLayoutImpactType::SetTop:
            StatefulUiUtils::SetTop(rect, d.RectLayoutTop);
            break;
        case RectLayoutImpactType::SetBottom:
            StatefulUiUtils::SetBottom(rect, d.RectLayoutBottom);
            break;
        case RectLayoutImpactType::SetLeft:
            StatefulUiUtils::SetLeft(rect, d.RectLayoutLeft);
            break;
        case RectLayoutImpactType::SetRight:
            StatefulUiUtils::SetRight(rect, d.RectLayoutRight);
            break;
        case RectLayoutImpactType::SetAnchors:
            // An anchor effect sets both corners, so a description meant to move one must also
            // carry the wanted value of the other.
            rect.SetAnchorMin(d.RectLayoutAnchorMin);
            rect.SetAnchorMax(d.RectLayoutAnchorMax);
            break;
        case RectLayoutImpactType::SetPivot:
            rect.SetPivot(d.RectLayoutPivot);
            break;
        case RectLayoutImpactType::ForceRebuildLayout:
            StatefulUiUtils::ForceRebuildLayout(rect.gameObject());
            break;
    }
}

void ApplyFadeGroup(const StateDescription& d) {
    Engine::CanvasGroup& group = *d.FadeGroup;
    switch (d.FadeGroupImpactType) {
        case FadeGroupImpactType::SetAlpha:
            group.alpha = d.FadeGroupAlpha;
            break;
        case FadeGroupImpactType::SetInteractable:
            group.interactable = d.FadeGroupInteractable;
            break;
        case FadeGroupImpactType::SetBlocksRaycasts:
            group.blocksRaycasts = d.FadeGroupBlocksRaycasts;
            break;
    }
}

// The two impacts take different routes: the arrangement goes through a setter, while the padding
// is written straight into the group's record.
void ApplyLayoutGroup(const StateDescription& d) {
    Engine::HorizontalOrVerticalLayoutGroup& group = *d.LayoutGroup;
    switch (d.LayoutGroupImpactType) {
        case LayoutGroupImpactType::SetReverseArrangement:
            group.SetReverseArrangement(d.IsLayoutGroupReversed);
            break;
        case LayoutGroupImpactType::BottomPadding:
            // Into the record itself: the change shows at the group's next layout pass.
            group.padding().bottom = d.PaddingValue;
            break;
    }
}

// Writes the one size the impact names and leaves the element's other five as they were, so
// effects on different sizes can be combined in one state.
void ApplyLayoutElement(const StateDescription& d) {
    Engine::LayoutElement& element = *d.LayoutElement;
    switch (d.LayoutElementImpactType) {
        case LayoutElementImpactType::LayoutElementPreferredWidth:
            element.SetPreferredWidth(d.LayoutElementPreferredWidth);
            break;
        case LayoutElementImpactType::LayoutElementPreferredHeight:
            element.SetPreferredHeight(d.LayoutElementPreferredHeight);
            break;
        case LayoutElementImpactType::LayoutElementMinWidth:
            element.SetMinWidth(d.LayoutElementMinWidth);
            break;
        case LayoutElementImpactType::LayoutElementMinHeight:
            element.SetMinHeight(d.LayoutElementMinHeight);
            break;
        case LayoutElementImpactType::LayoutElementFlexibleWidth:
            element.SetFlexibleWidth(d.LayoutElementFlexibleWidth);
            break;
        case LayoutElementImpactType::LayoutElementFlexibleHeight:
            element.SetFlexibleHeight(d.LayoutElementFlexibleHeight);
            break;
    }
}

}  // namespace

// Applies ancestors from the farthest inwards and the state last, so the nearer setting wins: if a
// parent sets alpha to 0 and the state sets it to 1, the group ends at 1. Returns the seconds of
// the longest non-looping clip started by any of them, or 0 when there is none.
float StateProcessor::Apply(StateReference& state) {
    // A copy: a nested view's state searches again with the same shared scratch list.
    const std::vector<StateReference*>& parents = NodesSearcher::Shared().GetParents(state, view_);
    // assign refills the member vector and so reuses its storage from earlier calls.
    nodes_.assign(parents.begin(), parents.end());
    float longest = 0.0f;
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        longest = std::max(longest, ApplyState(*nodes_[i]));
    return std::max(longest, ApplyState(state));
}

// Takes the maximum and not the sum because the clips run side by side: clips of 0.5 s and 1.2 s
// give 1.2. Descriptions are applied in list order, so a later one overrides an earlier one that
// sets the same property.
float StateProcessor::ApplyState(StateReference& state) {
    float longest = 0.0f;
    for (StateDescription& description : state.Description) {
        // Tested just before each description is applied, so a target that an earlier effect
        // removed is noticed. IsEmpty throws for a Type outside the kinds, which ends the whole
        // application at that point.
        if (!description.IsEmpty())
            longest = std::max(longest, ApplyDescription(state, description));
    }
    return longest;
}

// Returns the seconds a started clip will take and 0 for other effects. The state is passed along
// because animation effects are scheduled on it.
float StateProcessor::ApplyDescription(StateReference& state, StateDescription& d) {
    switch (d.Type) {
        case Kind::SceneObject:
            d.SceneObject->SetActive(d.SceneObjectIsActive);
            break;
        case Kind::Animator:
            ApplyAnimator(d);
            break;
        case Kind::Image:
            ApplyImage(d);
            break;
        case Kind::RichText:
            ApplyRichText(d);
            break;
        case Kind::RectLayout:
            ApplyRectLayout(d);
            break;
        case Kind::Button:
            d.Button->interactable = d.ButtonInteractable;
            break;
        case Kind::FadeGroup:
            ApplyFadeGroup(d);
            break;
        case Kind::Animation: {
            // Built for stopping as well as starting, because Stop recognises an animation by its
            // clip and target; the start time plays no part in that match.
            StateAnimationInfo info(*d.AnimationClip, d.AnimationTarget.Get(), d.IsStartTimeRandomized);
            if (d.AnimationImpactType == AnimationImpactType::StartAnimation) {
                // Sampled at once, so that the first pose shows in this frame.
                info.OnUpdate();
                state.ScheduleForPlaying(info);
                // A looping clip has no end to wait for, so it adds nothing to the reported time.
                return d.AnimationClip->isLooping() ? 0.0f : d.AnimationClip->length();
            }
            if (d.AnimationImpactType == AnimationImpactType::StopAnimation)
                state.ScheduleForStopping(info);
            break;
        }
        case Kind::LayoutGroup:
            ApplyLayoutGroup(d);
            break;
        case Kind::State:
            // A nested view's clips are its own: their seconds are not counted here.
            d.InnerStatefulComponent->SetState(d.StateRole);
            break;
        case Kind::LayoutElement:
            ApplyLayoutElement(d);
            break;
        case Kind::Component:
            d.Component->SetEnabled(d.ComponentIsEnabled);
            break;
        case Kind::Graphic:
            d.Graphic->material = d.GraphicMaterial;
            break;
        case Kind::RichTextInputField:
            d.RichTextInputField->interactable = d.RichTextInputFieldInteractable;
            break;
    }
    return 0.0f;
}

// Scheduled changes are handled before sampling, so an animation they add to the list is already
// sampled in this call. The initial state is reached through its own accessor and is checked
// separately from the States list.
void StateProcessor::OnUpdate() {
    for (StateReference& state : view_.States)
        if (state.isDirty())
            state.HandleScheduledStates(*this);
    if (view_.InitialState().isDirty())
        view_.InitialState().HandleScheduledStates(*this);
    if (animations_.empty())
        return;
    // An entry that Stop has marked still gets this last call, which samples it at its end pose
    // before it is removed below. Removal waits until the loop is over, so the vector does not
    // shift while it is being walked.
    for (StateAnimationInfo& animation : animations_)
        animation.OnUpdate();
    std::erase_if(animations_, [](const StateAnimationInfo& animation) { return animation.IsFinished; });
}

// Hands over the state's scheduled animations at once, without the isDirty test and without
// waiting for the next OnUpdate.
void StateProcessor::HandleStateAnimations(StateReference& state) {
    state.HandleScheduledStates(*this);
}

void StateProcessor::Run(const StateAnimationInfo& info) {
    // Stopping comes first, or the new entry would match itself and be marked finished. The old
    // entry also stands earlier in the list, so its closing end pose is followed, in the same
    // pass, by the new entry's sample.
    Stop(info);
    animations_.push_back(info);
}

// Marks matching entries and leaves their removal to OnUpdate. The same clip on another target, or
// another clip on the same target, goes on playing; with no match nothing happens.
void StateProcessor::Stop(const StateAnimationInfo& info) {
    for (StateAnimationInfo& animation : animations_)
        if (animation.SameAnimation(info))
            animation.IsFinished = true;
}

}  // namespace Orvane::StatefulUI
