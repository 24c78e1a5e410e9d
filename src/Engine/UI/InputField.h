#pragma once

#include <string>
#include <utility>

#include "Engine/UI/Selectable.h"

namespace Orvane::Engine {

class TextLabel;

// A text the player types. The shown label mirrors the text.
class InputField : public Selectable {
public:
    UIEvent<const std::string&> onValueChanged;
    // Raised when editing ends (DeactivateInputField) with the text as it is then.
    UIEvent<const std::string&> onEndEdit;
    TextLabel* textComponent = nullptr;

    const std::string& text() const { return text_; }
    // Notifies the listeners when the text changes.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    bool isFocused() const { return focused_; }
    // Starts editing when the field can be operated; returns whether it did.
    bool ActivateInputField();
    void DeactivateInputField();

private:
    void Set(std::string text, bool notify);

    std::string text_;
    bool focused_ = false;
};

// The input field of the rich-text renderer.
class RichInputField final : public InputField {};

}  // namespace Orvane::Engine
