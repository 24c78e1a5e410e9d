/*
 * Holds the state changes behind buttons, toggles and sliders. Player presses pass IsInteractable
 * first, while the setters go straight to Set, which ignores unchanged values, stores the new one,
 * updates the visual and only then notifies, so listeners see a control that is already up to
 * date.
 */
#include "Engine/UI/Selectable.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Engine {

bool Selectable::IsInteractable() const {
    return isActiveAndEnabled() && interactable && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Press() {
    if (!IsInteractable())
        return false;
    onClick.Invoke();
    return true;
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value)
        return;
    isOn_ = value;
    if (graphic != nullptr)
        graphic->SetEnabled(isOn_);
    if (notify)
        onValueChanged.Invoke(isOn_);
}

bool Toggle::Press() {
    if (!IsInteractable())
        return false;
    SetIsOn(!isOn_);
    return true;
}

float Slider::Clamp(float value) const {
    // Ordering the bounds first meets std::clamp's requirement that the low one not exceed the
    // high one, even while minimum and maximum are reversed.
    float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_)
        clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    if (clamped == value_)
        return;
    value_ = clamped;
    UpdateFill();
    if (notify)
        onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Set returns early when the value still fits, yet its fraction has moved: 5 in 0 to 10 fills
    // 0.5, but 0.75 once the minimum is -10.
    UpdateFill();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateFill();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero.
    if (minValue_ == maxValue_)
        return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::UpdateFill() const {
    if (fillRect == nullptr)
        return;
    fillRect->SetAnchorMin({0.0f, 0.0f});
    // Only the anchors move; the fill's size delta still adds to its extent.
    fillRect->SetAnchorMax({normalizedValue(), 1.0f});
}

}  // namespace Orvane::Engine
