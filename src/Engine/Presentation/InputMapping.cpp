#include "Engine/Presentation/InputMapping.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "Engine/Console/Console.h"
#include "Engine/Input/BackRequest.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIRaycast.h"

namespace Orvane::Engine::Presentation {

namespace {
// A drag this share of the window's shorter side away from where it started pushes the stick fully.
constexpr float StickReach = 0.12f;

// The button a press on `object` operates: the nearest enabled one on it or above it.
Button* ButtonAt(GameObject* object) {
    for (Transform* at = object != nullptr ? &object->transform() : nullptr; at != nullptr; at = at->parent())
        if (Button* button = at->gameObject().GetComponent<Button>(); button != nullptr && button->enabled())
            return button;
    return nullptr;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t Utf8Sequence(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    uint32_t code = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u)
            return 0;
        code = code << 6 | (byte(i) & 0x3Fu);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF)
        return 0;
    return length;
}

// The line holds well-formed UTF-8 only, so its last character starts at the last non-continuation byte.
void EraseLastCharacter(std::string& line) {
    while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0u) == 0x80u)
        line.pop_back();
    if (!line.empty())
        line.pop_back();
}
}  // namespace

void InputMapping::SetWindowSize(int width, int height) {
    window_ = Vector2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
}

void InputMapping::PointerDown(float x, float y) {
    if (pointerDown_)
        return;
    pointerDown_ = true;
    touchTapped_ = true;
    const Vector2 at(x, y);
    GameObject* hit = UIRaycast::Raycast(at, window_);
    pressedButton_ = ButtonAt(hit);
    pointerTarget_ = PointerEvents::TargetOf(hit);
    if (pointerTarget_)
        pointerEvents_.emplace_back(PointerEvent::Press, pointerTarget_);
    // The stick sits in the lower-left quarter, under whatever the interface shows there.
    dragging_ = !pressedButton_ && x < window_.x * 0.5f && y >= window_.y * 0.5f;
    dragStart_ = dragAt_ = at;
}

void InputMapping::PointerMove(float x, float y) {
    if (dragging_)
        dragAt_ = Vector2(x, y);
}

void InputMapping::PointerUp(float x, float y) {
    if (!pointerDown_)
        return;
    pointerDown_ = false;
    dragging_ = false;
    GameObject* hit = UIRaycast::Raycast({x, y}, window_);
    // A click is a press and a release on the same button.
    if (Button* pressed = pressedButton_.Get(); pressed != nullptr)
        if (ButtonAt(hit) == pressed)
            clicks_.push_back(pressed);
    pressedButton_.Reset();
    if (GameObject* target = pointerTarget_.Get()) {
        pointerEvents_.emplace_back(PointerEvent::Release, pointerTarget_);
        if (PointerEvents::TargetOf(hit) == target)
            pointerEvents_.emplace_back(PointerEvent::Click, pointerTarget_);
    }
    pointerTarget_.Reset();
}

void InputMapping::KeyDown(Key key) {
    const auto index = static_cast<std::size_t>(key);
    if (index >= KeyCount || key == Key::Other)
        return;
    // A held key that comes again is the keyboard's repeat: only deleting repeats.
    if (held_[index]) {
        if (key == Key::Backspace && consoleOpen_)
            EraseLastCharacter(consoleLine_);
        return;
    }
    held_[index] = true;
    tapped_[index] = true;
    switch (key) {
        case Key::Escape:
            if (consoleOpen_)
                ToggleConsole();
            else
                ++backRequests_;
            break;
        case Key::Backquote:
            ToggleConsole();
            break;
        case Key::Return:
            if (consoleOpen_)
                submitted_.push_back(std::exchange(consoleLine_, std::string()));
            break;
        case Key::Backspace:
            if (consoleOpen_)
                EraseLastCharacter(consoleLine_);
            break;
        default:
            break;
    }
}

void InputMapping::KeyUp(Key key) {
    const auto index = static_cast<std::size_t>(key);
    if (index < KeyCount)
        held_[index] = false;
}

void InputMapping::TextInput(std::string_view utf8) {
    if (!consoleOpen_)
        return;
    while (!utf8.empty()) {
        const std::size_t length = Utf8Sequence(utf8);
        if (length == 0) {
            utf8.remove_prefix(1);
            continue;
        }
        const unsigned char first = static_cast<unsigned char>(utf8[0]);
        // Control characters are not text; the backquote that opened the line is not part of it.
        if (!(length == 1 && (first < 0x20 || first == 0x7F || first == '`')))
            consoleLine_.append(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
}

void InputMapping::ToggleConsole() {
    consoleOpen_ = !consoleOpen_;
}

void InputMapping::Remember(std::string_view block) {
    std::size_t start = 0;
    do {
        const std::size_t end = std::min(block.find('\n', start), block.size());
        history_.emplace_back(block.substr(start, end - start));
        start = end + 1;
    } while (start <= block.size());
    if (history_.size() > ConsoleHistoryLines)
        history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(ConsoleHistoryLines));
}

bool InputMapping::ConsoleOpen() const {
    return consoleOpen_;
}

std::string_view InputMapping::ConsoleLine() const {
    return consoleLine_;
}

Vector2 InputMapping::KeyDirection() const {
    if (consoleOpen_)
        return Vector2(0.0f);
    const auto on = [&](Key a, Key b) {
        const auto held = [&](Key k) {
            const auto i = static_cast<std::size_t>(k);
            return held_[i] || tapped_[i];
        };
        return held(a) || held(b) ? 1.0f : 0.0f;
    };
    const Vector2 direction(on(Key::D, Key::Right) - on(Key::A, Key::Left),
                            on(Key::W, Key::Up) - on(Key::S, Key::Down));
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    return length > 1.0f ? direction / length : direction;
}

Vector2 InputMapping::DragDirection() const {
    if (!dragging_)
        return Vector2(0.0f);
    const float reach = std::max(std::min(window_.x, window_.y) * StickReach, 1.0f);
    // The window's Y points down, the stick's up.
    return Vector2(dragAt_.x - dragStart_.x, dragStart_.y - dragAt_.y) / reach;
}

void InputMapping::ApplyStick() {
    const Vector2 keys = KeyDirection();
    const Vector2 wanted = keys != Vector2(0.0f) ? keys : DragDirection();
    // Left alone while nothing here moves it, so that scripts and tests may set it too.
    if (wanted == appliedStick_ && wanted == Vector2(0.0f))
        return;
    if (Joystick* stick = Input::FindJoystick(MovementJoystick))
        stick->SetInput(wanted);
    appliedStick_ = wanted;
}

void InputMapping::BeginFrame() {
    const bool touch = pointerDown_ || touchTapped_;
    if (touch != touchApplied_) {
        Input::SetPrimaryTouchPressed(touch);
        touchApplied_ = touch;
    }
    ApplyStick();
    touchTapped_ = false;
    tapped_.fill(false);

    // What the events asked for runs now, against the interface as the game has it this frame.
    for (const auto& [event, object] : std::exchange(pointerEvents_, {}))
        if (GameObject* target = object.Get()) {
            if (event == PointerEvent::Press)
                PointerEvents::RaisePress(*target);
            else if (event == PointerEvent::Release)
                PointerEvents::RaiseRelease(*target);
            else
                PointerEvents::RaiseClick(*target);
        }
    for (const Handle<Button>& click : std::exchange(clicks_, {}))
        if (Button* button = click.Get())
            button->Press();
    for (int32_t n = std::exchange(backRequests_, 0); n > 0; --n)
        Input::RequestBack();
    Console& console = Console::Current();
    for (const std::string& line : std::exchange(submitted_, {})) {
        Remember("> " + line);
        const uint64_t printed = console.PrintCount();
        try {
            console.Execute(line);
        } catch (const std::exception& e) {
            console.Print(e.what());
        }
        if (console.PrintCount() != printed)
            Remember(console.LastPrinted());
        // Waiting and quitting are for scripts; a typed line must not hand them to a script running too.
        console.TakeRequest();
    }
}

}  // namespace Orvane::Engine::Presentation
