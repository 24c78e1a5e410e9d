#pragma once

#include <string_view>

#include "Engine/Scene/Handle.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::StatefulUISupport {

// A scene component that reaches the controls of the stateful view it carries. The forms that give a
// control itself throw MissingRoleError after the missing-role log; texts, inputs and dropdowns come as
// references.
class StatefulView : public Engine::Component {
public:
    // Filled with the stateful view on the same object when the template leaves it empty (at Awake, or
    // at the first lookup of a view not yet awake).
    mutable Engine::Handle<StatefulComponent> _statefulComponent;

    StatefulComponent& view() const;

    Engine::Button& GetButton(StatefulUI::ButtonRole role) { return RequireButton(view(), role); }
    Engine::Button& Get(StatefulUI::ButtonRole role) { return GetButton(role); }
    bool HasButton(StatefulUI::ButtonRole role) const { return view().HasButton(role); }
    Engine::Toggle& GetToggle(StatefulUI::ToggleRole role) { return RequireToggle(view(), role); }
    Engine::Toggle& Get(StatefulUI::ToggleRole role) { return GetToggle(role); }
    bool HasToggle(StatefulUI::ToggleRole role) const { return view().HasToggle(role); }
    Engine::Slider& GetSlider(StatefulUI::SliderRole role) { return RequireSlider(view(), role); }
    Engine::Slider& Get(StatefulUI::SliderRole role) { return GetSlider(role); }
    bool HasSlider(StatefulUI::SliderRole role) const { return view().HasSlider(role); }
    Engine::Image& GetImage(StatefulUI::ImageRole role) { return RequireImage(view(), role); }
    Engine::Image& Get(StatefulUI::ImageRole role) { return GetImage(role); }
    bool HasImage(StatefulUI::ImageRole role) const { return view().HasImage(role); }
    StatefulUI::TextReference* GetText(StatefulUI::TextRole role) { return view().GetText(role); }
    StatefulUI::TextReference* Get(StatefulUI::TextRole role) { return GetText(role); }
    bool HasText(StatefulUI::TextRole role) const { return view().HasText(role); }
    StatefulUI::TextInputReference* GetTextInput(StatefulUI::TextInputRole role) {
        return view().GetTextInput(role);
    }
    StatefulUI::DropdownReference* GetDropdown(StatefulUI::DropdownRole role) {
        return view().GetDropdown(role);
    }
    Engine::GameObject& GetObject(StatefulUI::ObjectRole role) { return RequireObject(view(), role); }
    Engine::GameObject& Get(StatefulUI::ObjectRole role) { return GetObject(role); }
    Engine::Animator& GetAnimator(StatefulUI::AnimatorRole role) { return RequireAnimator(view(), role); }
    Engine::Component& GetVideoPlayer(StatefulUI::VideoPlayerRole role) {
        return RequireVideoPlayer(view(), role);
    }
    StatefulComponent& GetInnerComponent(StatefulUI::InnerComponentRole role) {
        return RequireInnerComponent(view(), role);
    }
    StatefulComponent& Get(StatefulUI::InnerComponentRole role) { return GetInnerComponent(role); }
    StatefulUI::BaseContainerView& GetContainer(StatefulUI::ContainerRole role) {
        return RequireContainer(view(), role);
    }
    StatefulUI::BaseContainerView& Get(StatefulUI::ContainerRole role) { return GetContainer(role); }
    float SetState(StatefulUI::StateRole role) { return view().SetState(role); }
    bool HasState(StatefulUI::StateRole role) const { return view().HasState(role); }

protected:
    void Awake() override;
};

}  // namespace Orvane::StatefulUISupport
