#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Core/Context/Event.h"
#include "Core/Pools/BaseView.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Text/CompositeFormat.h"
#include "StatefulUI/References.h"
#include "StatefulUI/RoleUtils.h"
#include "StatefulUI/Roles.h"
#include "StatefulUI/StateProcessor.h"
#include "StatefulUI/StateReference.h"
#include "StatefulUI/StatefulUiManager.h"

namespace Orvane::Engine {
class RectTransform;
struct Sprite;
}  // namespace Orvane::Engine

namespace Orvane::StatefulUI {

class InnerComponentReference;

// A role as the lookups take it: the stored number, or a member of the kind's own enumeration (so a
// text role cannot be passed where a button's is asked for).
template <class Enumeration>
struct RoleOf {
    int32_t value;
    constexpr RoleOf(int32_t role) : value(role) {}
    constexpr RoleOf(Enumeration role) : value(static_cast<int32_t>(role)) {}
};

// The view component every window, widget and list item is built from. Its lists name the view's
// controls by role, in the designer's order, which decides what a lookup returns. Presenters find
// controls through it and change the view's looks only by applying its states.
//
// Lookups scan one list and allocate nothing; a miss of a logging lookup logs
// "View <object> does not contain <kind> with role <role name>, scene path: <path>" and gives null.
class StatefulComponent : public Core::BaseView, public Engine::IAnimationEventReceiver {
public:
    StatefulComponent();
    ~StatefulComponent() override;

    // Raised by OnAnimatorEvent with the event's name.
    Core::Event<std::string_view> AnimationEvent;
    std::vector<StatePhraseReference> PhrasesFromStates;
    // Fixed captions of the template (a button's "CLOSE"), localised with the texts by their phrase key;
    // no role names them.
    std::vector<StatePhraseReference> Captions;
    std::vector<ButtonReference> Buttons;
    std::vector<TextReference> Texts;
    std::vector<AnimatorReference> Animators;
    std::vector<SequenceReference> Sequencers;
    std::vector<ContainerReference> Containers;
    std::vector<SliderReference> Sliders;
    std::vector<ToggleReference> Toggles;
    std::vector<InnerComponentReference> InnerComponents;
    std::vector<ImageReference> Images;
    std::vector<VideoPlayerReference> VideoPlayers;
    std::vector<DropdownReference> Dropdowns;
    std::vector<TextInputReference> TextsInputs;
    std::vector<ObjectReference> Objects;
    std::vector<StateReference> States;
    bool LocalizeOnEnable = true;
    bool ApplyInitialStateOnEnable = false;
    // The role of every state applied, in order.
    std::vector<int32_t> StateHistory;

    // Logging lookups: the first reference with the role, or null after the missing-role log.
    ButtonReference* GetButton(RoleOf<ButtonRole> role);
    ObjectReference* GetObject(RoleOf<ObjectRole> role);
    ImageReference* GetImage(RoleOf<ImageRole> role);
    AnimatorReference* GetAnimator(RoleOf<AnimatorRole> role);
    SequenceReference* GetSequencer(RoleOf<SequenceRole> role);
    SliderReference* GetSlider(RoleOf<SliderRole> role);
    ToggleReference* GetToggle(RoleOf<ToggleRole> role);
    TextReference* GetText(RoleOf<TextRole> role);
    VideoPlayerReference* GetVideoPlayer(RoleOf<VideoPlayerRole> role);
    InnerComponentReference* GetInnerComponentReference(RoleOf<InnerComponentRole> role);
    // The nested view of the first inner-component reference with the role.
    StatefulComponent* GetInnerComponent(RoleOf<InnerComponentRole> role);
    ContainerReference* GetContainer(RoleOf<ContainerRole> role);

    // Silent lookups.
    bool TryGetContainer(RoleOf<ContainerRole> role, ContainerReference*& reference);
    TextInputReference* GetTextInput(RoleOf<TextInputRole> role);
    DropdownReference* GetDropdown(RoleOf<DropdownRole> role);

    bool HasButton(RoleOf<ButtonRole> role) const;
    bool HasText(RoleOf<TextRole> role) const;
    bool HasAnimator(RoleOf<AnimatorRole> role) const;
    bool HasSequencer(RoleOf<SequenceRole> role) const;
    bool HasContainer(RoleOf<ContainerRole> role) const;
    bool HasSlider(RoleOf<SliderRole> role) const;
    bool HasToggle(RoleOf<ToggleRole> role) const;
    bool HasInnerComponent(RoleOf<InnerComponentRole> role) const;
    bool HasImage(RoleOf<ImageRole> role) const;
    bool HasVideoPlayer(RoleOf<VideoPlayerRole> role) const;
    bool HasDropdown(RoleOf<DropdownRole> role) const;
    bool HasTextInput(RoleOf<TextInputRole> role) const;
    bool HasObject(RoleOf<ObjectRole> role) const;
    bool HasState(RoleOf<StateRole> role) const;

    // The lookup of the reference kind T, logging as that lookup does. Any type that is not one of the
    // thirteen control references throws std::invalid_argument "Type <name> is not supported".
    template <class T>
    T* GetItem(int32_t role);
    template <class T>
    bool HasItem(int32_t role) const;

    // Writers reach every reference with the role, in list order, and stay silent when none has it.
    void SetText(RoleOf<TextRole> role, std::string_view value);
    // Any other value is written in its default text form ("{0}").
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) void SetText(RoleOf<TextRole> role,
                                                                              const T& value) {
        SetText(role, std::string_view(Engine::FormatText("{0}", value)));
    }
    template <class T>
    void SetRawTextByRole(RoleOf<TextRole> role, const T& value) {
        SetText(role, value);
    }
    // The phrase of each keyed text of the role (default "---"), formatted with the arguments; texts
    // without a key are left alone.
    void SetRawTextValuesByRole(RoleOf<TextRole> role, std::span<const Engine::FormatArg> arguments);
    template <class... Args>
    void SetRawTextValuesByRole(RoleOf<TextRole> role, const Args&... arguments) {
        const Engine::FormatArg list[] = {Engine::FormatArg(arguments)..., Engine::FormatArg("")};
        SetRawTextValuesByRole(role, std::span<const Engine::FormatArg>(list, sizeof...(Args)));
    }
    // The sprite (none: a plain rectangle) on every image of the role; a missing role is logged as a
    // missing image and changes nothing.
    void SetImageByRawRole(RoleOf<ImageRole> role, const Engine::Sprite* sprite);
    // The sprite loaded by path (a sprite of its own or one of an atlas); a failed load is logged and
    // leaves the images as they are.
    void SetImageByRawRole(RoleOf<ImageRole> role, std::string_view spritePath);

    // Applies the first state with the role; a missing role is logged and gives 0.
    float SetState(RoleOf<StateRole> role);
    // Records the state's role in StateHistory and applies it; the seconds until the longest
    // non-looping clip it started has played through, or 0.
    float ApplyState(StateReference& state);
    StateReference& InitialState() { return initialState_; }
    const StateReference& InitialState() const { return initialState_; }
    // Designer data, as the lists.
    void SetInitialState(StateReference state) { initialState_ = std::move(state); }
    void CreateStateProcessor();
    bool createdStateProcessor() const { return stateProcessor_ != nullptr; }
    StateProcessor* stateProcessor() const { return stateProcessor_.get(); }

    // The view's rectangle, or null.
    Engine::RectTransform* RectLayout() const;

    // Writes the phrase (default "---") into every text with a key, a label and Localize set.
    void Localize();
    // After a change of language: this view, the item views its containers hold and the item views of
    // their containers, and its nested views (their own texts only).
    void LocalizeRecursively();
    // The view's localised phrases for the translation tables, one "key"<tab>"text" line each: its own,
    // its nested views' (recursively), then those its states write.
    std::string CopyLocalization() const;

    void OnAnimatorEvent(std::string_view eventName);
    // Clip events call OnAnimatorEvent by name with the event's text.
    bool OnAnimationEvent(std::string_view function, const Engine::AnimationEventArgument& argument) override;

    // Parks the view out of sight and deactivates it.
    void OnReclaim(Core::GameContext& gameContext) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Builds and logs the message only on a miss.
    void LogMissingRole(std::string_view kindWord, RoleKind kind, int32_t role) const;

    StateReference initialState_;
    std::unique_ptr<StateProcessor> stateProcessor_;
};

class InnerComponentReference : public BaseReference {
public:
    int32_t Role = 0;
    Engine::Handle<StatefulComponent> InnerComponent;
};

template <class T>
T* StatefulComponent::GetItem(int32_t role) {
    using M = StatefulUiManager;
    if constexpr (!IsControlReference<T>)
        ThrowUnsupportedType<T>();
    else if constexpr (std::is_same_v<T, M::AnimatorReferenceType>)
        return GetAnimator(role);
    else if constexpr (std::is_same_v<T, M::ButtonReferenceType>)
        return GetButton(role);
    else if constexpr (std::is_same_v<T, M::ContainerReferenceType>)
        return GetContainer(role);
    else if constexpr (std::is_same_v<T, M::DropdownReferenceType>)
        return GetDropdown(role);
    else if constexpr (std::is_same_v<T, M::ImageReferenceType>)
        return GetImage(role);
    else if constexpr (std::is_same_v<T, M::InnerComponentReferenceType>)
        return GetInnerComponentReference(role);
    else if constexpr (std::is_same_v<T, M::ObjectReferenceType>)
        return GetObject(role);
    else if constexpr (std::is_same_v<T, M::SliderReferenceType>)
        return GetSlider(role);
    else if constexpr (std::is_same_v<T, M::TextInputReferenceType>)
        return GetTextInput(role);
    else if constexpr (std::is_same_v<T, M::TextReferenceType>)
        return GetText(role);
    else if constexpr (std::is_same_v<T, M::ToggleReferenceType>)
        return GetToggle(role);
    else if constexpr (std::is_same_v<T, M::VideoPlayerReferenceType>)
        return GetVideoPlayer(role);
    else
        return GetSequencer(role);
}

template <class T>
bool StatefulComponent::HasItem(int32_t role) const {
    using M = StatefulUiManager;
    if constexpr (!IsControlReference<T>)
        ThrowUnsupportedType<T>();
    else if constexpr (std::is_same_v<T, M::AnimatorReferenceType>)
        return HasAnimator(role);
    else if constexpr (std::is_same_v<T, M::ButtonReferenceType>)
        return HasButton(role);
    else if constexpr (std::is_same_v<T, M::ContainerReferenceType>)
        return HasContainer(role);
    else if constexpr (std::is_same_v<T, M::DropdownReferenceType>)
        return HasDropdown(role);
    else if constexpr (std::is_same_v<T, M::ImageReferenceType>)
        return HasImage(role);
    else if constexpr (std::is_same_v<T, M::InnerComponentReferenceType>)
        return HasInnerComponent(role);
    else if constexpr (std::is_same_v<T, M::ObjectReferenceType>)
        return HasObject(role);
    else if constexpr (std::is_same_v<T, M::SliderReferenceType>)
        return HasSlider(role);
    else if constexpr (std::is_same_v<T, M::TextInputReferenceType>)
        return HasTextInput(role);
    else if constexpr (std::is_same_v<T, M::TextReferenceType>)
        return HasText(role);
    else if constexpr (std::is_same_v<T, M::ToggleReferenceType>)
        return HasToggle(role);
    else if constexpr (std::is_same_v<T, M::VideoPlayerReferenceType>)
        return HasVideoPlayer(role);
    else
        return HasSequencer(role);
}

// Writes the phrase of `key` into a fixed caption of a template (the key itself where no table has it)
// and lists the caption with the nearest view above it, so that it follows a change of language. A
// single character is a sign, written as it is.
void LocalizeCaption(Engine::RichText& label, std::string key);

}  // namespace Orvane::StatefulUI
