/*
 * Lets a presenter reach the controls of its window root by role, forwarding each call to the
 * root's stateful view. The Get overloads are told apart by the type of the role alone, so one
 * name serves buttons, toggles, images, texts and more. Controls handed out as references must
 * exist, while the Has functions ask first and suit controls that a template may leave out. The
 * setters write states, texts and sprites through the same view.
 */
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Features/UI/UIModule.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

// The role accessors on a window root, through its stateful view. The forms that give a control itself
// throw StatefulUISupport::MissingRoleError after the missing-role log.
namespace Orvane::Features::UI {

namespace Roles = StatefulUI;
using StatefulUISupport::MissingRoleError;

StatefulUI::StatefulComponent& ViewOf(UIView& root);

// The result is a reference, so there is no null to test; for an optional button call HasButton
// first.
inline Engine::Button& GetButton(UIView& root, Roles::ButtonRole role) {
    return StatefulUISupport::RequireButton(ViewOf(root), role);
}
// The role's enum type picks the overload: a ButtonRole gives a Button, a SliderRole a Slider. A
// new kind of control needs a role type of its own to join in.
inline Engine::Button& Get(UIView& root, Roles::ButtonRole role) {
    return GetButton(root, role);
}
// With withClear the button's click listeners are removed first.
Engine::Button& GetButton(UIView& root, Roles::ButtonRole role, bool withClear);
// The button with `action` as its one click listener.
Engine::Button& SetButton(UIView& root, Roles::ButtonRole role, std::function<void()> action);
inline bool HasButton(UIView& root, Roles::ButtonRole role) {
    return ViewOf(root).HasButton(role);
}

inline Engine::Toggle& GetToggle(UIView& root, Roles::ToggleRole role) {
    return StatefulUISupport::RequireToggle(ViewOf(root), role);
}
inline Engine::Toggle& Get(UIView& root, Roles::ToggleRole role) {
    return GetToggle(root, role);
}
inline bool HasToggle(UIView& root, Roles::ToggleRole role) {
    return ViewOf(root).HasToggle(role);
}
// Takes no role, unlike GetImages and GetTexts.
inline std::vector<Roles::ToggleReference*> GetToggles(UIView& root) {
    return StatefulUISupport::GetToggles(ViewOf(root));
}

inline Engine::Slider& GetSlider(UIView& root, Roles::SliderRole role) {
    return StatefulUISupport::RequireSlider(ViewOf(root), role);
}
inline Engine::Slider& Get(UIView& root, Roles::SliderRole role) {
    return GetSlider(root, role);
}
inline bool HasSlider(UIView& root, Roles::SliderRole role) {
    return ViewOf(root).HasSlider(role);
}

inline Engine::Image& GetImage(UIView& root, Roles::ImageRole role) {
    return StatefulUISupport::RequireImage(ViewOf(root), role);
}
inline Engine::Image& Get(UIView& root, Roles::ImageRole role) {
    return GetImage(root, role);
}
// For a role that several images share; GetImage hands out a single one.
inline std::vector<Roles::ImageReference*> GetImages(UIView& root, Roles::ImageRole role) {
    return StatefulUISupport::GetImages(ViewOf(root), role);
}
inline bool HasImage(UIView& root, Roles::ImageRole role) {
    return ViewOf(root).HasImage(role);
}

// Gives a pointer to the reference record, not the control itself, and does not go through a
// Require function. GetTextInput and GetDropdown work the same way.
inline Roles::TextReference* GetText(UIView& root, Roles::TextRole role) {
    return ViewOf(root).GetText(role);
}
inline Roles::TextReference* Get(UIView& root, Roles::TextRole role) {
    return GetText(root, role);
}
inline std::vector<Roles::TextReference*> GetTexts(UIView& root, Roles::TextRole role) {
    return StatefulUISupport::GetTexts(ViewOf(root), role);
}
inline bool HasText(UIView& root, Roles::TextRole role) {
    return ViewOf(root).HasText(role);
}
inline Roles::TextInputReference* GetTextInput(UIView& root, Roles::TextInputRole role) {
    return ViewOf(root).GetTextInput(role);
}
inline Roles::DropdownReference* GetDropdown(UIView& root, Roles::DropdownRole role) {
    return ViewOf(root).GetDropdown(role);
}

inline Engine::GameObject& GetObject(UIView& root, Roles::ObjectRole role) {
    return StatefulUISupport::RequireObject(ViewOf(root), role);
}
inline Engine::GameObject& Get(UIView& root, Roles::ObjectRole role) {
    return GetObject(root, role);
}
inline Engine::Animator& GetAnimator(UIView& root, Roles::AnimatorRole role) {
    return StatefulUISupport::RequireAnimator(ViewOf(root), role);
}
// Typed as a plain Component, so a caller that needs the player's own functions has to cast it.
inline Engine::Component& GetVideoPlayer(UIView& root, Roles::VideoPlayerRole role) {
    return StatefulUISupport::RequireVideoPlayer(ViewOf(root), role);
}
// Fails on a missing sequence. Where one is optional, test for it first, as
// MessagePopUpPresenter::Open does with HasSequencer on the view.
inline Engine::AnimationSequence& GetSequencer(UIView& root, Roles::SequenceRole role) {
    return StatefulUISupport::RequireSequencer(ViewOf(root), role);
}
inline StatefulUI::StatefulComponent& GetInnerComponent(UIView& root, Roles::InnerComponentRole role) {
    return StatefulUISupport::RequireInnerComponent(ViewOf(root), role);
}
inline StatefulUI::StatefulComponent& Get(UIView& root, Roles::InnerComponentRole role) {
    return GetInnerComponent(root, role);
}
inline StatefulUI::BaseContainerView& GetContainer(UIView& root, Roles::ContainerRole role) {
    return StatefulUISupport::RequireContainer(ViewOf(root), role);
}
inline StatefulUI::BaseContainerView& Get(UIView& root, Roles::ContainerRole role) {
    return GetContainer(root, role);
}

// Passes on the float that the view's own SetState returns.
inline float SetState(UIView& root, Roles::StateRole role) {
    return ViewOf(root).SetState(role);
}
inline bool HasState(UIView& root, Roles::StateRole role) {
    return ViewOf(root).HasState(role);
}

// The value keeps its own type on the way, so the view's SetText overloads decide how it is shown.
// A string literal arrives as a character array, not as a std::string.
template <class T>
void SetText(UIView& root, Roles::TextRole role, const T& value) {
    ViewOf(root).SetText(role, value);
}
// Hands over any number of values in the order given: SetTextValues(root, role, 3, 10) calls
// SetRawTextValuesByRole(role, 3, 10).
template <class... Args>
void SetTextValues(UIView& root, Roles::TextRole role, const Args&... values) {
    ViewOf(root).SetRawTextValuesByRole(role, values...);
}
// Without a context the text is a sprite path; the overload that also takes a context reads it as
// an icon key. Leaving out the context therefore still compiles but changes what the text means.
inline void SetImage(UIView& root, Roles::ImageRole role, std::string_view spritePath) {
    ViewOf(root).SetImageByRawRole(role, spritePath);
}
// A literal nullptr picks this overload, since converting it to a pointer ranks above building a
// string_view.
inline void SetImage(UIView& root, Roles::ImageRole role, const Engine::Sprite* sprite) {
    ViewOf(root).SetImageByRawRole(role, sprite);
}
// The sprite of the icon key; a key the registry lacks (a blank one too) is logged and changes nothing.
void SetImage(UIView& root, Roles::ImageRole role, std::string_view iconKey, Core::GameContext& ctx);

}  // namespace Orvane::Features::UI
