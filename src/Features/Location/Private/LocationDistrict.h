#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Color.h"

namespace Orvane::Features::Location {

// One district of the city: a box on the ground (`center`, half sizes `extent`) whose object the culling
// switches on while the camera's view of the ground comes near it.
class LocationDistrict final : public Engine::Component {
public:
    Engine::Vector3 extent{0.0f};
    Engine::Vector3 center{0.0f};
    Engine::Color Color{0.0f, 1.0f, 0.0f, 1.0f};
};

}  // namespace Orvane::Features::Location
