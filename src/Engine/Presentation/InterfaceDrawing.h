#pragma once

namespace Orvane::Engine::Presentation {

struct DrawList;

// Stretches every root canvas in screen space that has no parent over the screen: one unit a pixel,
// its lower left corner at the world's origin, so the rectangles below it are laid out for the screen
// the game is shown on. Whichever backend runs does this before each frame is drawn.
void FitScreenCanvases();

// Appends the interface: the canvases by sorting order (a nested canvas draws inside its parent's pass
// unless it overrides the sorting; ties keep outer canvases first, then the order they were enabled),
// each canvas's objects parents first and siblings in order. Images and texts of objects active in the
// hierarchy are drawn with their canvas groups' alpha; a world-space canvas's elements where the main
// camera sees them (none without a main camera).
void DrawInterface(DrawList& out);

}  // namespace Orvane::Engine::Presentation
