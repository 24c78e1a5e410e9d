#pragma once

namespace Orvane::Engine {
class Camera;
}

namespace Orvane::Engine::Presentation {

struct DrawList;

// Appends the camera's view of every playing particle system: its newest living particles as small
// squares of its start colour, flying out of its shape along its forward at its start speed and fading
// with age. Drawn over the world's shapes, without depth order: effects are small and short.
void DrawEffects(const Camera& camera, DrawList& out);

// Appends the camera's view of every enabled mesh renderer's mesh (its object's mesh filter, placed by
// the object's position and rotation) as translucent flat triangles in its material's colour, over the
// world's shapes: overlays such as view cones on the ground. A triangle with a corner before the
// camera's near plane is left out.
void DrawMeshes(const Camera& camera, DrawList& out);

}  // namespace Orvane::Engine::Presentation
