/*
 * Clicks a held button repeatedly from Update, at shrinking intervals that start over with each
 * press.
 */
#include "Features/Utils/Private/HoldButtonRepeater.h"

#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Selectable.h"

namespace Orvane::Features::Utils {

namespace {
float Now() {
    return static_cast<float>(Engine::Time::time());
}
}  // namespace

void HoldButtonRepeater::Awake() {
    button = gameObject().GetComponent<Engine::Button>();
}

void HoldButtonRepeater::OnPointerPress() {
    if (button == nullptr || !button->interactable)
        return;
    isPressed = true;
    clickCount = 0;
    nextClickTime = Now() + BASE_DELAY;
}

void HoldButtonRepeater::OnPointerRelease() {
    isPressed = false;
}

void HoldButtonRepeater::Update() {
    if (!isPressed || button == nullptr || !button->interactable || Now() < nextClickTime)
        return;
    button->onClick.Invoke();
    ++clickCount;
    // Counted from now, so a slow frame causes one click and no burst to catch up. The waits after
    // repeats 1, 2 and 10 are about 0.5, 0.33 and 0.13 seconds.
    nextClickTime = Now() + BASE_DELAY * std::pow(static_cast<float>(clickCount), -0.6f);
}

}  // namespace Orvane::Features::Utils
