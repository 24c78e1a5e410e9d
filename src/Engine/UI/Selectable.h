#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/UIEvent.h"

namespace Orvane::Engine {

class Graphic;
class RectTransform;

// A control the player operates. The player's presses (Press) reach it only while it is active and
// enabled, interactable itself and inside canvas groups that allow interaction; code that raises a
// control's event or sets its value directly is not held back by any of that.
class Selectable : public Component {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;

    bool IsInteractable() const;
};

class Button final : public Selectable {
public:
    UIEvent<> onClick;

    // A tap by the player: raises onClick when the button can be operated; returns whether it did.
    bool Press();
};

class Toggle final : public Selectable {
public:
    UIEvent<bool> onValueChanged;
    // Shown only while the toggle is on (a check mark).
    Graphic* graphic = nullptr;

    bool isOn() const { return isOn_; }
    // Notifies the listeners when the value changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    // A tap by the player: flips the toggle when it can be operated; returns whether it did.
    bool Press();

private:
    void Set(bool value, bool notify);
    bool isOn_ = false;
};

// A value between a minimum and a maximum, shown by a fill rectangle that stretches from the left edge
// to the value's fraction of the track.
class Slider final : public Selectable {
public:
    UIEvent<float> onValueChanged;
    RectTransform* fillRect = nullptr;

    float minValue() const { return minValue_; }
    void SetMinValue(float value);  // the value is clamped again, notifying when it changes
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    float value() const { return value_; }
    // Clamped to [minValue, maxValue] (and rounded with wholeNumbers); notifies when the value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's fraction of the range; 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateFill() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace Orvane::Engine
