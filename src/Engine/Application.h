#pragma once

#include "Engine/FrameDriver.h"

namespace Orvane::Engine::Application {

// Whether the game's window has the player's focus; a game without a window always has it.
bool isFocused();
// Run when the focus is lost or regained, in the order added; they read isFocused(). Of the current game.
CallbackList& FocusChanged();
// The window's report: runs the callbacks when the focus changes.
void SetFocused(bool focused);

}  // namespace Orvane::Engine::Application
