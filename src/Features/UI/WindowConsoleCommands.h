#pragma once

namespace Orvane::Game::UI {
class UIModule;
}

namespace Orvane::Features::UI {

using Game::UI::UIModule;

// The debug console's commands for the window manager: `open KEY`, `close KEY`, `tap ROLE` (a button of
// the top window), `print windows` (top first, with sorting orders), `print view KEY` (what an open
// window shows), `print badges` (each badge's key and whether it is on) and `print popups` (pop-ups
// waiting in the process queue by window, and those shown). A key with no window, a window that is not
// open or a button it does not have is a console error, so a script line that asks for one fails.
class WindowConsoleCommands {
public:
    WindowConsoleCommands() = delete;

    // Into the current game's console: the commands drive `module` until it removes them; a later
    // module takes them over.
    static void Add(UIModule& module);
    // Only while the commands still drive `module`; nothing once the game's engine state has gone.
    static void Remove(const UIModule& module);
};

}  // namespace Orvane::Features::UI
