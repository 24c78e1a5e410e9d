/*
 * Reads and drives the controls that a stateful view's entries point to. A text, dropdown or input
 * entry holds a rich and a plain control, and its flag picks which one a call uses. Writes go
 * through Selected, which throws when the chosen handle is unset, while animator and sequence
 * calls go through ActiveInHierarchy and are dropped when the object is missing or inactive.
 * Nothing is cached between calls, so each call looks its control up again.
 */
#include "StatefulUI/References.h"

#include <stdexcept>
#include <utility>

#include "StatefulUI/ContainerView.h"

namespace Orvane::StatefulUI {

namespace {

// View data that leaves the selected control unset is invalid; say so instead of touching nothing.
template <class T>
T& Selected(const Engine::Handle<T>& control, const char* what) {
    // Looked up once, so that the test and the returned reference concern the same object. The
    // reference is for immediate use, since it does not keep the control alive.
    T* object = control.Get();
    if (object == nullptr)
        throw std::logic_error(std::string("The reference has no ") + what);
    return *object;
}

// Null counts as inactive, so callers can pass the result of Get unchecked and need no second test
// before using the pointer.
bool ActiveInHierarchy(const Engine::Component* control) {
    return control != nullptr && control->gameObject().activeInHierarchy();
}

}  // namespace

std::string_view TextReference::Value() const {
    // The fallback runs from rich to plain. With IsRichText false, RichLabel is not consulted, and
    // the answer without a Text is "[empty]".
    if (IsRichText)
        if (const Engine::RichText* label = RichLabel.Get())
            return label->text();
    if (const Engine::Text* label = Text.Get())
        return label->text();
    return "[empty]";
}

void TextReference::SetText(std::string_view value) {
    if (IsRichText)
        Selected(RichLabel, "rich-text label").SetText(std::string(value));
    else
        Selected(Text, "text label").SetText(std::string(value));
}

void TextReference::SetActive(bool active) {
    // Both arms are cast to the shared base because a conditional needs one common type for its
    // two labels.
    Engine::TextLabel& label = IsRichText
                                   ? static_cast<Engine::TextLabel&>(Selected(RichLabel, "rich-text label"))
                                   : static_cast<Engine::TextLabel&>(Selected(Text, "text label"));
    label.gameObject().SetActive(active);
}

bool TextReference::IsEmpty() const {
    // Looks at both handles whatever IsRichText says. An entry with IsRichText true and only Text
    // alive is not empty, yet SetText throws for it.
    return !Text.IsAlive() && !RichLabel.IsAlive();
}

std::string_view ContainerReference::TemplateKey() const {
    return container != nullptr ? std::string_view(container->templateKey) : std::string_view();
}

void AnimatorReference::SetBool(int32_t parameterHash, bool value) {
    // A skipped call is not remembered: a bool set while the object is inactive has to be set
    // again after activation.
    if (Engine::Animator* animator = Animator.Get(); ActiveInHierarchy(animator))
        animator->SetBool(parameterHash, value);
}

void AnimatorReference::SetTrigger(int32_t parameterHash) {
    if (Engine::Animator* animator = Animator.Get(); ActiveInHierarchy(animator))
        animator->SetTrigger(parameterHash);
}

void AnimatorReference::SetTrigger(std::string_view parameterName) {
    if (Engine::Animator* animator = Animator.Get(); ActiveInHierarchy(animator))
        animator->SetTrigger(parameterName);
}

void SequenceReference::Play() {
    if (Engine::AnimationSequence* sequence = sequencer.Get(); ActiveInHierarchy(sequence))
        sequence->Play();
}

void SequenceReference::Rewind() {
    if (Engine::AnimationSequence* sequence = sequencer.Get(); ActiveInHierarchy(sequence))
        sequence->Rewind();
}

int32_t DropdownReference::Value() const {
    return IsRich ? Selected(DropdownFieldRich, "rich-text dropdown").value()
                  : Selected(DropdownField, "dropdown").value();
}

void DropdownReference::SetValue(int32_t value) {
    if (IsRich)
        Selected(DropdownFieldRich, "rich-text dropdown").SetValue(value);
    else
        Selected(DropdownField, "dropdown").SetValue(value);
}

bool DropdownReference::IsEmpty() const {
    return !DropdownFieldRich.IsAlive() && !DropdownField.IsAlive();
}

void DropdownReference::SetActive(bool active) {
    // No cast is needed here, as RichDropdown converts to Dropdown& by itself.
    Engine::Dropdown& dropdown =
        IsRich ? Selected(DropdownFieldRich, "rich-text dropdown") : Selected(DropdownField, "dropdown");
    dropdown.gameObject().SetActive(active);
}

const std::string& TextInputReference::Text() const {
    return IsRich ? Selected(InputFieldRich, "rich-text input field").text()
                  : Selected(InputField, "input field").text();
}

void TextInputReference::SetText(std::string text) {
    // One branch runs, so the string is moved from once at most.
    if (IsRich)
        Selected(InputFieldRich, "rich-text input field").SetText(std::move(text));
    else
        Selected(InputField, "input field").SetText(std::move(text));
}

bool TextInputReference::IsEmpty() const {
    return !InputFieldRich.IsAlive() && !InputField.IsAlive();
}

void TextInputReference::SetActive(bool active) {
    Engine::InputField& field =
        IsRich ? Selected(InputFieldRich, "rich-text input field") : Selected(InputField, "input field");
    field.gameObject().SetActive(active);
}

}  // namespace Orvane::StatefulUI
