#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Camera::DisplayFades {

// The window key of the heads-up display.
inline constexpr const char* HudWindowKey = "HUD";

// Fades the heads-up display's view out, or switches its object on and fades it in, in the background.
// A game without the display's window (or one not opened yet) has nothing to fade.
void FadeHud(Core::GameContext& ctx, float seconds, bool show);

// Fades the on-screen sticks' canvas group in the background. Throws when no input provider is
// published and `required` is set.
void FadeSticks(Core::GameContext& ctx, float seconds, bool show, bool required);

}  // namespace Orvane::Camera::DisplayFades
