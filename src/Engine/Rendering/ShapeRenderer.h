#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {

class GameObject;

// How a scene object looks in the window: one simple shape in one colour, in the object's own units
// (its transform's scale applies on top). The window draws every enabled one through the main camera.
class ShapeRenderer final : public Component {
public:
    enum class Shape { Box, Sphere, Capsule, Plane, Sprite, Text };

    Shape shape = Shape::Box;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Box: its edges. Sphere: x is the diameter. Capsule: x the diameter, y the whole height along the
    // object's up. Plane: x by z, facing up. Sprite: x by y, facing the camera. Text: y is the em height.
    Vector3 size{1.0f, 1.0f, 1.0f};
    std::string sprite;  // the sprite key of a Sprite shape
    std::string text;    // the text of a Text shape, with the labels' markup

    // The current game's enabled renderers, in the order they were enabled.
    static const std::vector<ShapeRenderer*>& Enabled();

    // A new child object of `parent` at `localPosition` that shows one shape: a part of a look made of
    // several.
    static ShapeRenderer& CreatePart(GameObject& parent, std::string name, Shape shape,
                                     const Vector3& localPosition, const Vector3& size, const Color& color);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane::Engine
