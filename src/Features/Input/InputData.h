#pragma once

#include "Engine/Math/Vector.h"

namespace Orvane::Features::Input {

// This frame's reading of the touch controls; the sticks lie flat as (x, 0, y).
struct InputData {
    Engine::Vector3 aimDirection{0.0f};
    Engine::Vector3 velocity{0.0f};
    bool isAiming = false;
    bool isMoving = false;
    bool breaking = false;
    bool isMovingByPlayer = false;
};

}  // namespace Orvane::Features::Input
