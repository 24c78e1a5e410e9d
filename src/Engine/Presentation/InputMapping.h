#pragma once

#include <string_view>

namespace Orvane::Engine::Presentation {

enum class Key { Other, W, A, S, D, Up, Down, Left, Right, Escape, Backquote, Return, Backspace };

// Stand-in until the mouse and keyboard mapping arrives: takes the window's input and does nothing.
class InputMapping {
public:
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
};

}  // namespace Orvane::Engine::Presentation
