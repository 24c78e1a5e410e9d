#pragma once

#include "Engine/Math/Vector.h"

namespace Orvane::Engine {
class Camera;
}

namespace Orvane::Engine::Presentation {

class BandWorkers;
struct DrawList;

// The direction the one light of the world shines from (towards the light), and how much of an object's
// colour its unlit side keeps.
inline const Vector3 kLightDirection{0.36f, 0.85f, -0.38f};
inline constexpr float kAmbient = 0.38f;

// Appends the camera's view of every enabled shape renderer at the screen's size: boxes, spheres,
// capsules and planes as flat-shaded triangles, sprites and texts as billboards. Shapes are convex, so
// drawing each one's front faces only and the shapes from the farthest to the nearest (by their centres)
// puts them in depth order. Faces that cross the camera's near plane are cut at it; shapes wholly outside
// the view are left out. Into an empty list, a frame whose camera and shape renderers are all as the last
// such frame's gets that frame's list again, so what it lists must come from those alone. With `workers`, a
// world of many shapes is listed in chunks on them, to the same list; `chunks` (when above 0) sets how many,
// however few the shapes, with or without workers.
void DrawWorld(const Camera& camera, DrawList& out, BandWorkers* workers = nullptr, int chunks = 0);

}  // namespace Orvane::Engine::Presentation
