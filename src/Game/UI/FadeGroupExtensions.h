#pragma once

#include "Game/UI/KitNamespace.h"

namespace Orvane::Engine {
class CanvasGroup;
}

namespace Orvane::Game::UI::FadeGroupExtensions {

// Fades the group in or out over `seconds`, one step per frame, in the background. Fading in lets the
// group take taps from its start; fading out stops interaction at once and lets taps through only after
// the last step. It neither shows nor hides the object and cannot be cancelled; a group destroyed on the
// way ends it.
void Fade(Engine::CanvasGroup& fadeGroup, float seconds, bool show);

}  // namespace Orvane::Game::UI::FadeGroupExtensions
