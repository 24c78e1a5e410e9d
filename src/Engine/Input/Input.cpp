/*
 * Holds key and touch state in one Runtime slot and the enabled sticks in another, and answers the
 * game's queries from them. Writers store state through the setters; a key press is also stamped
 * with the current frame count, which is how a fresh press is told from a held key. Sticks enter
 * and leave their list as they are enabled and disabled, so lookup by name sees just those
 * enabled.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Engine/Input/Joystick.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"

namespace Orvane::Engine {
namespace {
struct KeyState {
    bool held = false;
    int64_t downFrame = -1;
};

struct InputState {
    std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys{};
    bool primaryTouchPressed = false;
};

InputState& State() {
    return Runtime::Slot<InputState>();
}

// Out-of-range key codes read as released and are not stored.
KeyState* Key(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < State().keys.size() ? &State().keys[index] : nullptr;
}

// sin(22.5°): an axis whose share of the stick is below it points between the other axis's directions.
constexpr float kSnapShare = 0.38268343f;

// The result depends on the axis's share of the whole length, not on its size. For (0.9, 0.3) the
// length is about 0.95 and the threshold about 0.36, so x gives 1 and y gives 0; (0.6, 0.6) gives
// 1 on both.
float Snap(float axis, float other) {
    const float length = std::sqrt(axis * axis + other * other);
    if (length == 0.0f || std::fabs(axis) < length * kSnapShare)
        return 0.0f;
    return axis > 0.0f ? 1.0f : -1.0f;
}
// The game's enabled sticks, in the order they were enabled.
struct EnabledSticks {
    std::vector<Joystick*> sticks;
};
}  // namespace

void Joystick::SetInput(const Vector2& input) {
    const float length = glm::length(input);
    // A NaN length would fail the comparison below and be stored as it is, so such input centres
    // the stick.
    if (!std::isfinite(length)) {
        input_ = Vector2(0.0f);
        return;
    }
    input_ = length > 1.0f ? input / length : input;
}

float Joystick::Horizontal() const {
    return snapX_ ? Snap(input_.x, input_.y) : input_.x;
}

float Joystick::Vertical() const {
    return snapY_ ? Snap(input_.y, input_.x) : input_.y;
}

void Joystick::OnEnable() {
    Runtime::Slot<EnabledSticks>().sticks.push_back(this);
}

void Joystick::OnDisable() {
    auto& sticks = Runtime::Slot<EnabledSticks>().sticks;
    sticks.erase(std::remove(sticks.begin(), sticks.end(), this), sticks.end());
}

bool Input::GetKey(KeyCode key) {
    const KeyState* state = Key(key);
    return state != nullptr && state->held;
}

bool Input::GetKeyDown(KeyCode key) {
    const KeyState* state = Key(key);
    // Needs held as well, so a key pressed and released within one frame reads as not down.
    return state != nullptr && state->held && state->downFrame == Time::frameCount();
}

void Input::SetKey(KeyCode key, bool held) {
    KeyState* state = Key(key);
    if (state == nullptr)
        return;
    // Only the change from released to held stamps the frame; repeated calls for a held key do not
    // make it a new press.
    if (held && !state->held)
        state->downFrame = Time::frameCount();
    state->held = held;
}

bool Input::primaryTouchPressed() {
    return State().primaryTouchPressed;
}

void Input::SetPrimaryTouchPressed(bool pressed) {
    State().primaryTouchPressed = pressed;
}

Joystick* Input::FindJoystick(std::string_view objectName) {
    for (Joystick* stick : Runtime::Slot<EnabledSticks>().sticks)
        if (stick->gameObject().name() == objectName)
            return stick;
    return nullptr;
}

void ResetInput() {
    State() = InputState{};
    // The list of sticks itself is kept, since they remain enabled and must still be found.
    for (Joystick* stick : Runtime::Slot<EnabledSticks>().sticks)
        stick->SetInput(Vector2(0.0f));
}

}  // namespace Orvane::Engine
