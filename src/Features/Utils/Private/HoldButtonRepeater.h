#pragma once

#include <cstdint>

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace Orvane::Engine {
class Button;
}

namespace Orvane::Features::Utils {

// Repeats its button's click while the player holds it, faster and faster: the first repeat half a
// second after the press, the n-th repeat's successor 0.5 * n^-0.6 s after it. The button's own click on
// release still happens.
class HoldButtonRepeater final : public Engine::Component,
                                 public Engine::IPointerPressHandler,
                                 public Engine::IPointerReleaseHandler {
public:
    static constexpr float BASE_DELAY = 0.5f;

    Engine::Button* button = nullptr;
    bool isPressed = false;
    int32_t clickCount = 0;
    float nextClickTime = 0.0f;

    void OnPointerPress() override;
    void OnPointerRelease() override;

protected:
    void Awake() override;
    void OnDisable() override { isPressed = false; }
    void Update() override;
};

}  // namespace Orvane::Features::Utils
