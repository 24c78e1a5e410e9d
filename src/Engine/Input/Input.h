#pragma once

#include <cstdint>
#include <string_view>

namespace Orvane::Engine {

class Joystick;

enum class KeyCode : uint8_t {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

// The game's touch and keyboard state, set by the window, by tests and by scripts, read by the game.
namespace Input {
bool GetKey(KeyCode key);      // held
bool GetKeyDown(KeyCode key);  // went down during the current frame
void SetKey(KeyCode key, bool held);

// The primary touch (the left mouse button on the desktop).
bool primaryTouchPressed();
void SetPrimaryTouchPressed(bool pressed);

// The first enabled stick on an object of that name, or nullptr.
Joystick* FindJoystick(std::string_view objectName);
}  // namespace Input

// Releases every key, the touch and every enabled stick.
void ResetInput();

}  // namespace Orvane::Engine
