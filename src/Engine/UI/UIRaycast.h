#pragma once

#include <optional>

#include "Engine/Math/Vector.h"

namespace Orvane::Engine {

class Canvas;
class GameObject;
class RectTransform;

// Where the interface is on the window. A root canvas (one with no canvas above it) covers the whole
// window: its rectangle is stretched over it, so canvas units are pixels when that rectangle has the
// window's size. A root canvas without a rectangle, or with an empty one, counts its units as pixels from
// the window's lower left. The interface's Y points up, the window's down from its top left.
namespace UIRaycast {
struct WindowRect {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool Contains(const Vector2& point) const {
        return point.x >= left && point.x < left + width && point.y >= top && point.y < top + height;
    }
};

// The rectangle on a window of that size; nothing for an object outside every canvas.
std::optional<WindowRect> ToWindow(const RectTransform& rect, const Vector2& windowSize);

// The sorting order a canvas draws at: its own when it is a root or overrides sorting, else that of
// the canvas it sits in.
int32_t SortingOrderOf(const Canvas& canvas);

// The topmost object under the window point that catches the pointer: an enabled graphic or control with
// a rectangle, on an active object inside an enabled canvas, under canvas groups that all block
// raycasts. The higher sorting order is on top, then what is drawn later (later in the hierarchy).
// nullptr for none.
GameObject* Raycast(const Vector2& windowPoint, const Vector2& windowSize);
}  // namespace UIRaycast

}  // namespace Orvane::Engine
