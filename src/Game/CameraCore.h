#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {
class Camera;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Game {

// The camera rig. While `focus` is set another feature drives it and the follow leaves it alone.
class CameraCore final : public Engine::Component {
public:
    Engine::Camera* cam = nullptr;
    Engine::Transform* tr = nullptr;
    Engine::Vector3 position{0.0f};
    bool focus = false;
    Engine::Vector3 boundsMin{0.0f};
    Engine::Vector3 boundsMax{0.0f};
};

}  // namespace Orvane::Game
