#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Core {
class GameContext;
}

// Role accessors on a stateful view, one name for every kind of control: the role's enumeration picks
// the kind. A Get that misses logs the missing role and gives null (text inputs and dropdowns stay
// silent); a Has never logs. Only the plural forms allocate.
namespace Orvane::StatefulUISupport {

using StatefulUI::RoleOf;
using StatefulUI::StatefulComponent;

inline StatefulUI::ButtonReference* GetButton(StatefulComponent& c, RoleOf<StatefulUI::ButtonRole> role) {
    return c.GetButton(role);
}
inline bool HasButton(const StatefulComponent& c, RoleOf<StatefulUI::ButtonRole> role) {
    return c.HasButton(role);
}
inline StatefulUI::ToggleReference* GetToggle(StatefulComponent& c, RoleOf<StatefulUI::ToggleRole> role) {
    return c.GetToggle(role);
}
inline bool HasToggle(const StatefulComponent& c, RoleOf<StatefulUI::ToggleRole> role) {
    return c.HasToggle(role);
}
inline StatefulUI::SliderReference* GetSlider(StatefulComponent& c, RoleOf<StatefulUI::SliderRole> role) {
    return c.GetSlider(role);
}
inline bool HasSlider(const StatefulComponent& c, RoleOf<StatefulUI::SliderRole> role) {
    return c.HasSlider(role);
}
inline StatefulUI::ImageReference* GetImage(StatefulComponent& c, RoleOf<StatefulUI::ImageRole> role) {
    return c.GetImage(role);
}
inline bool HasImage(const StatefulComponent& c, RoleOf<StatefulUI::ImageRole> role) {
    return c.HasImage(role);
}
inline StatefulUI::TextReference* GetText(StatefulComponent& c, RoleOf<StatefulUI::TextRole> role) {
    return c.GetText(role);
}
inline bool HasText(const StatefulComponent& c, RoleOf<StatefulUI::TextRole> role) {
    return c.HasText(role);
}
inline StatefulUI::TextInputReference* GetTextInput(StatefulComponent& c,
                                                    RoleOf<StatefulUI::TextInputRole> role) {
    return c.GetTextInput(role);
}
inline StatefulUI::DropdownReference* GetDropdown(StatefulComponent& c,
                                                  RoleOf<StatefulUI::DropdownRole> role) {
    return c.GetDropdown(role);
}
inline StatefulUI::ObjectReference* GetObject(StatefulComponent& c, RoleOf<StatefulUI::ObjectRole> role) {
    return c.GetObject(role);
}
inline StatefulUI::AnimatorReference* GetAnimator(StatefulComponent& c,
                                                  RoleOf<StatefulUI::AnimatorRole> role) {
    return c.GetAnimator(role);
}
inline StatefulUI::VideoPlayerReference* GetVideoPlayer(StatefulComponent& c,
                                                        RoleOf<StatefulUI::VideoPlayerRole> role) {
    return c.GetVideoPlayer(role);
}
inline StatefulUI::SequenceReference* GetSequencer(StatefulComponent& c,
                                                   RoleOf<StatefulUI::SequenceRole> role) {
    return c.GetSequencer(role);
}
inline StatefulComponent* GetInnerComponent(StatefulComponent& c,
                                            RoleOf<StatefulUI::InnerComponentRole> role) {
    return c.GetInnerComponent(role);
}
inline StatefulUI::InnerComponentReference* GetInnerComponentReference(
    StatefulComponent& c, RoleOf<StatefulUI::InnerComponentRole> role) {
    return c.GetInnerComponentReference(role);
}
// The reference, its container view initialised first so that it forgets no item view handed out.
StatefulUI::ContainerReference* GetContainer(StatefulComponent& c, RoleOf<StatefulUI::ContainerRole> role);
inline float SetState(StatefulComponent& c, RoleOf<StatefulUI::StateRole> role) {
    return c.SetState(role);
}
inline bool HasState(const StatefulComponent& c, RoleOf<StatefulUI::StateRole> role) {
    return c.HasState(role);
}

// Every button, image or text reference of the role, in the view's order.
std::vector<StatefulUI::ButtonReference*> GetButtons(StatefulComponent& c,
                                                     RoleOf<StatefulUI::ButtonRole> role);
std::vector<StatefulUI::ImageReference*> GetImages(StatefulComponent& c, RoleOf<StatefulUI::ImageRole> role);
std::vector<StatefulUI::TextReference*> GetTexts(StatefulComponent& c, RoleOf<StatefulUI::TextRole> role);
std::vector<StatefulUI::ToggleReference*> GetToggles(StatefulComponent& c);

// The value's text into every text of the role, not localised.
template <class T>
void SetText(StatefulComponent& c, RoleOf<StatefulUI::TextRole> role, const T& value) {
    c.SetText(role, value);
}
inline void SetTextValues(StatefulComponent& c, RoleOf<StatefulUI::TextRole> role,
                          std::span<const Engine::FormatArg> values) {
    c.SetRawTextValuesByRole(role, values);
}
template <class... Args>
void SetTextValues(StatefulComponent& c, RoleOf<StatefulUI::TextRole> role, const Args&... values) {
    c.SetRawTextValuesByRole(role, values...);
}
// The text of the role takes the phrase key, is localised from now on and shows the phrase at once
// ("---" without one). A missing role is logged and changes nothing.
void SetTextIdentifier(StatefulComponent& c, RoleOf<StatefulUI::TextRole> role, std::string_view identifier);

inline void SetImage(StatefulComponent& c, RoleOf<StatefulUI::ImageRole> role, std::string_view spritePath) {
    c.SetImageByRawRole(role, spritePath);
}
inline void SetImage(StatefulComponent& c, RoleOf<StatefulUI::ImageRole> role, const Engine::Sprite* sprite) {
    c.SetImageByRawRole(role, sprite);
}
// The sprite of the icon key in the context's icon registry. A blank key changes nothing; a key the
// registry lacks is logged and changes nothing either.
void SetImage(StatefulComponent& c, RoleOf<StatefulUI::ImageRole> role, std::string_view iconKey,
              Core::GameContext& ctx);

// The forms that give the control itself: a miss throws MissingRoleError after the missing-role log, so a
// caller that may lack the control tests it with Has first.
class MissingRoleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
Engine::Button& RequireButton(StatefulComponent& c, RoleOf<StatefulUI::ButtonRole> role);
Engine::Toggle& RequireToggle(StatefulComponent& c, RoleOf<StatefulUI::ToggleRole> role);
Engine::Slider& RequireSlider(StatefulComponent& c, RoleOf<StatefulUI::SliderRole> role);
Engine::Image& RequireImage(StatefulComponent& c, RoleOf<StatefulUI::ImageRole> role);
Engine::GameObject& RequireObject(StatefulComponent& c, RoleOf<StatefulUI::ObjectRole> role);
Engine::Animator& RequireAnimator(StatefulComponent& c, RoleOf<StatefulUI::AnimatorRole> role);
Engine::Component& RequireVideoPlayer(StatefulComponent& c, RoleOf<StatefulUI::VideoPlayerRole> role);
Engine::AnimationSequence& RequireSequencer(StatefulComponent& c, RoleOf<StatefulUI::SequenceRole> role);
StatefulComponent& RequireInnerComponent(StatefulComponent& c, RoleOf<StatefulUI::InnerComponentRole> role);
StatefulUI::BaseContainerView& RequireContainer(StatefulComponent& c, RoleOf<StatefulUI::ContainerRole> role);

// True for an empty key or one of white space only.
bool IsBlank(std::string_view text);

}  // namespace Orvane::StatefulUISupport
