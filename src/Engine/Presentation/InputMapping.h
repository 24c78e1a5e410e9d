#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/UI/Selectable.h"

namespace Orvane::Engine::Presentation {

enum class Key { Other, W, A, S, D, Up, Down, Left, Right, Escape, Backquote, Return, Backspace };

// Turns a desktop's mouse and keyboard into what the game reads from a phone: the primary touch, taps on
// interface buttons, the movement stick (a drag from the lower-left quarter of the window, or WASD and
// the arrow keys, which win while held), the back request (Escape), and the debug console's
// text line (the backquote key). Events arrive in any number between frames; BeginFrame hands the game
// what they add up to, once a frame, before the game's update. Pointer coordinates are window pixels
// from the top left.
class InputMapping {
public:
    // The stick a drag or the keys move: the enabled stick on an object of this name.
    static constexpr std::string_view MovementJoystick = "MovementJoystick";

    void SetWindowSize(int width, int height);
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void TextInput(std::string_view utf8);
    void BeginFrame();
    bool ConsoleOpen() const;
    std::string_view ConsoleLine() const;
    // The last lines typed into the console, each followed by what it printed or why it failed, oldest
    // first: shown above the line being typed.
    static constexpr std::size_t ConsoleHistoryLines = 8;
    const std::vector<std::string>& ConsoleHistory() const { return history_; }

private:
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Backspace) + 1;

    bool Held(Key key) const { return held_[static_cast<std::size_t>(key)]; }
    Vector2 KeyDirection() const;
    Vector2 DragDirection() const;
    void ApplyStick();
    void ToggleConsole();
    void Remember(std::string_view block);

    Vector2 window_{1920.0f, 1080.0f};
    std::array<bool, KeyCount> held_{};
    // Keys pressed since the last frame, so that a tap shorter than a frame still reaches the game.
    std::array<bool, KeyCount> tapped_{};

    bool pointerDown_ = false;
    bool touchTapped_ = false;
    bool touchApplied_ = false;
    Handle<Button> pressedButton_;
    std::vector<Handle<Button>> clicks_;
    // The pointer handlers' object under the press, and what they are to hear, in order.
    enum class PointerEvent { Press, Release, Click };
    Handle<GameObject> pointerTarget_;
    std::vector<std::pair<PointerEvent, Handle<GameObject>>> pointerEvents_;

    bool dragging_ = false;
    Vector2 dragStart_{0.0f};
    Vector2 dragAt_{0.0f};
    Vector2 appliedStick_{0.0f};

    int32_t backRequests_ = 0;
    bool consoleOpen_ = false;
    std::string consoleLine_;
    std::vector<std::string> submitted_;
    std::vector<std::string> history_;
};

}  // namespace Orvane::Engine::Presentation
