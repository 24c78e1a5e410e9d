#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Animation/AnimationSequence.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"

namespace Orvane::StatefulUI {

class BaseContainerView;

// The entries of a stateful view's control lists: designer data, each naming one control of the view
// by role. Controls are held by handle, so an entry whose control was destroyed reads as unset.
class BaseReference {
public:
    std::string Comment;  // the designer's note
};

class ButtonReference : public BaseReference {
public:
    int32_t Role = 0;
    Engine::Handle<Engine::Button> Button;
};

class TextReference : public BaseReference {
public:
    int32_t Role = 0;
    std::string Identificator;  // phrase key; empty for a text that code writes
    bool IsRichText = false;
    Engine::Handle<Engine::Text> Text;
    Engine::Handle<Engine::RichText> RichLabel;
    bool Localize = true;
    bool ContainsInInnerComponent = false;
    int32_t LocalizedTimes = 0;

    // The text of the label IsRichText selects, falling back to the other one; "[empty]" without either.
    std::string_view Value() const;
    // Into the label IsRichText selects; throws std::logic_error when the view data left it unset.
    void SetText(std::string_view value);
    void SetActive(bool active);
    bool IsEmpty() const;
};

// Only while the animator's object is active in the hierarchy; otherwise nothing happens.
class AnimatorReference : public BaseReference {
public:
    int32_t Role = 0;
    Engine::Handle<Engine::Animator> Animator;

    void SetBool(int32_t parameterHash, bool value);
    void SetTrigger(int32_t parameterHash);
    void SetTrigger(std::string_view parameterName);
};

// Only while the sequence's object is active in the hierarchy; otherwise nothing happens.
class SequenceReference : public BaseReference {
public:
    int32_t Role = 0;
    Engine::Handle<Engine::AnimationSequence> sequencer;

    void Play();
    // Back before its delays.
    void Rewind();
};

class ContainerReference : public BaseReference {
public:
    int32_t role = 0;
    BaseContainerView* container = nullptr;

    // The pool key of the container's item views; empty without a container.
    std::string_view TemplateKey() const;
};

class SliderReference : public BaseReference {
public:
    int32_t Role = 0;
    Engine::Handle<Engine::Slider> Slider;
};

class ToggleReference : public BaseReference {
public:
    int32_t Role = 0;
    Engine::Handle<Engine::Toggle> Toggle;
};

// InnerComponentReference, which names a StatefulComponent, is declared with it.

class ImageReference : public BaseReference {
public:
    int32_t Role = 0;
    Engine::Handle<Engine::Image> Image;
};

// No video player is modelled yet: any component stands for one.
class VideoPlayerReference : public BaseReference {
public:
    int32_t Role = 0;
    Engine::Handle<Engine::Component> VideoPlayer;
};

// The control IsRich selects must be set for Value and SetValue (std::logic_error otherwise).
class DropdownReference : public BaseReference {
public:
    int32_t Role = 0;
    Engine::Handle<Engine::RichDropdown> DropdownFieldRich;
    Engine::Handle<Engine::Dropdown> DropdownField;
    bool IsRich = false;

    // The selected index; setting it notifies the dropdown's listeners.
    int32_t Value() const;
    void SetValue(int32_t value);
    bool IsEmpty() const;
    void SetActive(bool active);
};

// The control IsRich selects must be set for Text and SetText (std::logic_error otherwise).
class TextInputReference : public BaseReference {
public:
    int32_t Role = 0;
    Engine::Handle<Engine::RichInputField> InputFieldRich;
    Engine::Handle<Engine::InputField> InputField;
    bool IsRich = false;

    const std::string& Text() const;
    void SetText(std::string text);
    bool IsEmpty() const;
    void SetActive(bool active);
};

class ObjectReference : public BaseReference {
public:
    int32_t Role = 0;
    Engine::Handle<Engine::GameObject> Object;
};

// A phrase that one of the view's states writes into a label, listed for the phrase export.
struct StatePhraseReference {
    int32_t Role = 0;
    std::string Identificator;
    Engine::Handle<Engine::RichText> RichLabel;
};

}  // namespace Orvane::StatefulUI
