/*
 * Holds the typed text, copies changes to the label before telling listeners, and tracks whether
 * editing is on.
 */
#include "Engine/UI/InputField.h"

#include <utility>

#include "Engine/UI/TextLabel.h"

namespace Orvane::Engine {

void InputField::Set(std::string text, bool notify) {
    if (text == text_)
        return;
    text_ = std::move(text);
    if (textComponent != nullptr)
        textComponent->SetText(text_);
    if (notify)
        onValueChanged.Invoke(text_);
}

bool InputField::ActivateInputField() {
    if (!IsInteractable())
        return false;
    focused_ = true;
    return true;
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

}  // namespace Orvane::Engine
