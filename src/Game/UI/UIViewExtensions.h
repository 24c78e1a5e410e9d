/*
 * Lets presenters work on a window root directly instead of fetching its stateful view each time.
 * Every call goes through ViewOf, then either to a Require function of StatefulUISupport, which
 * gives a reference to the control, or straight to the view's own method. Nothing is cached here,
 * so each call looks the role up again. The Get overloads are shorthand chosen by the enum type of
 * the role, and exist for some control kinds only.
 */
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Game/UI/KitNamespace.h"
#include "Game/UI/UIModule.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

// The role accessors on a window root, through its stateful view. The forms that give a control itself
// throw StatefulUISupport::MissingRoleError after the missing-role log.
namespace Orvane::Game::UI {

using StatefulUISupport::MissingRoleError;

// Throws MissingRoleError when the root has no stateful view, which is why the accessors below use
// the result without a check.
StatefulUI::StatefulComponent& ViewOf(UIView& root);

// Adds no listener and removes none, unlike the forms below that clear the button first.
inline Engine::Button& GetButton(UIView& root, StatefulUI::ButtonRole role) {
    return StatefulUISupport::RequireButton(ViewOf(root), role);
}
// The role's type alone picks the overload: a ButtonRole leads here, a ToggleRole to the toggle
// form.
inline Engine::Button& Get(UIView& root, StatefulUI::ButtonRole role) {
    return GetButton(root, role);
}
// With withClear the button's click listeners are removed first.
Engine::Button& GetButton(UIView& root, StatefulUI::ButtonRole role, bool withClear);
// The button with `action` as its one click listener.
Engine::Button& SetButton(UIView& root, StatefulUI::ButtonRole role, std::function<void()> action);
// Answers for the role only. A root without a stateful view still throws from ViewOf rather than
// giving false, and the same holds for the other Has functions.
inline bool HasButton(UIView& root, StatefulUI::ButtonRole role) {
    return ViewOf(root).HasButton(role);
}

inline Engine::Toggle& GetToggle(UIView& root, StatefulUI::ToggleRole role) {
    return StatefulUISupport::RequireToggle(ViewOf(root), role);
}
inline Engine::Toggle& Get(UIView& root, StatefulUI::ToggleRole role) {
    return GetToggle(root, role);
}
inline bool HasToggle(UIView& root, StatefulUI::ToggleRole role) {
    return ViewOf(root).HasToggle(role);
}
// Takes no role, unlike GetImages and GetTexts, so the result is not narrowed to one kind of
// toggle.
inline std::vector<StatefulUI::ToggleReference*> GetToggles(UIView& root) {
    return StatefulUISupport::GetToggles(ViewOf(root));
}

inline Engine::Slider& GetSlider(UIView& root, StatefulUI::SliderRole role) {
    return StatefulUISupport::RequireSlider(ViewOf(root), role);
}
inline Engine::Slider& Get(UIView& root, StatefulUI::SliderRole role) {
    return GetSlider(root, role);
}
inline bool HasSlider(UIView& root, StatefulUI::SliderRole role) {
    return ViewOf(root).HasSlider(role);
}

inline Engine::Image& GetImage(UIView& root, StatefulUI::ImageRole role) {
    return StatefulUISupport::RequireImage(ViewOf(root), role);
}
inline Engine::Image& Get(UIView& root, StatefulUI::ImageRole role) {
    return GetImage(root, role);
}
// For roles that several images share; GetImage gives a single one.
inline std::vector<StatefulUI::ImageReference*> GetImages(UIView& root, StatefulUI::ImageRole role) {
    return StatefulUISupport::GetImages(ViewOf(root), role);
}
inline bool HasImage(UIView& root, StatefulUI::ImageRole role) {
    return ViewOf(root).HasImage(role);
}

// Returns the view's pointer as it is, with no Require step. Text, text input and dropdown work
// this way, so callers should check the pointer before using it.
inline StatefulUI::TextReference* GetText(UIView& root, StatefulUI::TextRole role) {
    return ViewOf(root).GetText(role);
}
inline StatefulUI::TextReference* Get(UIView& root, StatefulUI::TextRole role) {
    return GetText(root, role);
}
inline std::vector<StatefulUI::TextReference*> GetTexts(UIView& root, StatefulUI::TextRole role) {
    return StatefulUISupport::GetTexts(ViewOf(root), role);
}
inline bool HasText(UIView& root, StatefulUI::TextRole role) {
    return ViewOf(root).HasText(role);
}
inline StatefulUI::TextInputReference* GetTextInput(UIView& root, StatefulUI::TextInputRole role) {
    return ViewOf(root).GetTextInput(role);
}
inline StatefulUI::DropdownReference* GetDropdown(UIView& root, StatefulUI::DropdownRole role) {
    return ViewOf(root).GetDropdown(role);
}

inline Engine::GameObject& GetObject(UIView& root, StatefulUI::ObjectRole role) {
    return StatefulUISupport::RequireObject(ViewOf(root), role);
}
inline Engine::GameObject& Get(UIView& root, StatefulUI::ObjectRole role) {
    return GetObject(root, role);
}
// Animators, video players and sequencers have no Get shorthand and are reached by their full
// names.
inline Engine::Animator& GetAnimator(UIView& root, StatefulUI::AnimatorRole role) {
    return StatefulUISupport::RequireAnimator(ViewOf(root), role);
}
inline Engine::Component& GetVideoPlayer(UIView& root, StatefulUI::VideoPlayerRole role) {
    return StatefulUISupport::RequireVideoPlayer(ViewOf(root), role);
}
inline Engine::AnimationSequence& GetSequencer(UIView& root, StatefulUI::SequenceRole role) {
    return StatefulUISupport::RequireSequencer(ViewOf(root), role);
}
// The result is itself a stateful view, so nested controls are reached through the component's own
// methods, not through the root forms here.
inline StatefulUI::StatefulComponent& GetInnerComponent(UIView& root, StatefulUI::InnerComponentRole role) {
    return StatefulUISupport::RequireInnerComponent(ViewOf(root), role);
}
inline StatefulUI::StatefulComponent& Get(UIView& root, StatefulUI::InnerComponentRole role) {
    return GetInnerComponent(root, role);
}
inline StatefulUI::BaseContainerView& GetContainer(UIView& root, StatefulUI::ContainerRole role) {
    return StatefulUISupport::RequireContainer(ViewOf(root), role);
}
inline StatefulUI::BaseContainerView& Get(UIView& root, StatefulUI::ContainerRole role) {
    return GetContainer(root, role);
}

// Passes on the float that the view's SetState returns; callers that don't need it can ignore it.
inline float SetState(UIView& root, StatefulUI::StateRole role) {
    return ViewOf(root).SetState(role);
}
inline bool HasState(UIView& root, StatefulUI::StateRole role) {
    return ViewOf(root).HasState(role);
}

// Any type works for which the view's SetText has a matching overload; an unsupported one fails to
// compile where it is used.
template <class T>
void SetText(UIView& root, StatefulUI::TextRole role, const T& value) {
    ViewOf(root).SetText(role, value);
}
// The values reach the view in the order given, and their number is not checked here.
template <class... Args>
void SetTextValues(UIView& root, StatefulUI::TextRole role, const Args&... values) {
    ViewOf(root).SetRawTextValuesByRole(role, values...);
}
// Without a context argument the text is a sprite path; with one, the overload below treats it as
// an icon key. Leaving out the context therefore changes the meaning and still compiles.
inline void SetImage(UIView& root, StatefulUI::ImageRole role, std::string_view spritePath) {
    ViewOf(root).SetImageByRawRole(role, spritePath);
}
// The pointer goes to the view unchecked, a null one included.
inline void SetImage(UIView& root, StatefulUI::ImageRole role, const Engine::Sprite* sprite) {
    ViewOf(root).SetImageByRawRole(role, sprite);
}
// The sprite of the icon key; a key the registry lacks (a blank one too) is logged and changes nothing.
void SetImage(UIView& root, StatefulUI::ImageRole role, std::string_view iconKey, Core::GameContext& ctx);

}  // namespace Orvane::Game::UI
